#pragma once

#include <QDialog>

// "About Trabex": the program's name, its version and what it does.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
