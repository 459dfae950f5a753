/*
 * Builds the about box in code: an icon beside a column of name, version and description, over an
 * OK button that accepts the dialog. Every widget is made with the dialog as parent or placed in
 * layouts the dialog owns, so Qt deletes them with it.
 */
#include "AboutDlg.h"

#include "ProgramIdentity.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    // The object names are resource ids, like those of the other dialogs' controls, so each part
    // can be found by name.
    setObjectName("IDD_ABOUTBOX");
    setWindowTitle("About Trabex");
    auto* icon = new QLabel(this);
    icon->setPixmap(CProgramIdentity::WindowIcon().pixmap(32, 32));
    auto* name = new QLabel("Trabex Version 2.5", this);
    name->setObjectName("IDC_NAME");
    auto* version = new QLabel("Version " + CProgramIdentity::Version(), this);
    version->setObjectName("IDC_VERSION");
    auto* what = new QLabel("Linear static analysis of plane steel frames\n"
                            "by the direct stiffness method.",
                            this);
    what->setObjectName("IDC_WHAT");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(what);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    setMinimumSize(326, 180);
}
