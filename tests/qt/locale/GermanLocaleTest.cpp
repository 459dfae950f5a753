// The desktop program started under a German locale, where the C library and Qt both write
// decimal commas: its Result Tables' CSV export and Ctrl+C text still read, number by number,
// as trabex-solve --json gives them. ctest starts this program with LANG and LC_ALL set to
// de_DE.UTF-8, and it starts the program's window as qt/main.cpp does.

#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/ResultTableView.h"
#include "qt/ResultTablesWindow.h"
#include "qt/Startup.h"
#include "res/resource.h"
#include "tests/cli/JsonTables.h"
#include "tests/cli/SolveProcess.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kExamples = TRABEX_SOURCE_DIR "/examples";

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Whether the program really runs under a comma-decimal locale, in the C library and in Qt.
bool CommasForDecimals() {
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0 &&
           QLocale().decimalPoint() == QLatin1String(",");
}

// The desktop program's window on one example, its Result Tables open.
class GermanProgram {
public:
    explicit GermanProgram(const std::string& problem) {
        m_frame.resize(1200, 800);
        m_frame.show();
        EXPECT_TRUE(m_frame.App().OpenDocumentFile(problem.c_str()));
        m_frame.RunCommand(ID_MOMENTS);
        Settle();
        m_frame.Action(ID_RESULT_TABLES)->trigger();
        Settle();
        m_window = m_frame.findChild<QDialog*>("ResultTablesWindow");
    }
    ~GermanProgram() {
        if (m_window != nullptr) {
            m_window->close();
        }
        Settle();
    }
    GermanProgram(const GermanProgram&) = delete;
    GermanProgram& operator=(const GermanProgram&) = delete;

    // The shown tab's table as "Export CSV…" writes it once its save dialog has given the
    // path. The dialog itself is left to scripts/try-result-tables: answered from a test, a
    // modal file dialog can wait for ever on a slow run.
    std::vector<Row> Exported(const char* tab, const QString& path) {
        QString error;
        EXPECT_TRUE(ExportResultTable(Show(tab)->Table(), path, error)) << error.toStdString();
        return ParseCsv(ReadAll(path.toStdString()));
    }

    // The whole tab selected and copied with Ctrl+C, as the clipboard holds it.
    std::vector<Row> Copied(const char* tab) {
        CResultTableView* table = Show(tab);
        table->setFocus();
        table->selectAll();
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        return ParseTabbed(QApplication::clipboard()->text().toStdString());
    }

    bool Opened() const { return m_window != nullptr && m_messages.empty(); }

private:
    CResultTableView* Show(const char* tab) {
        auto* table = m_window->findChild<CResultTableView*>(tab);
        m_window->findChild<QTabWidget*>("ResultTables")->setCurrentWidget(table);
        return table;
    }

    std::vector<std::string> m_messages;
    CQtMainFrame m_frame{[this](const std::string& text) { m_messages.push_back(text); }};
    QDialog* m_window = nullptr;
};

nlohmann::json SolveJson(const std::string& problem, const std::string& work) {
    const SolveOutcome o = RunProgram({TRABEX_SOLVE, "--json", problem}, work, "json");
    EXPECT_EQ(o.status, 0) << o.err;
    return nlohmann::json::parse(o.out);
}

TEST(GermanLocale, ExportAndClipboardGiveTheNumbersOfJson) {
    if (!CommasForDecimals()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/install-deps makes "
                        "it), so the program cannot be started under a comma-decimal locale";
    }
    QTemporaryDir work;
    for (const std::string example : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        SCOPED_TRACE(example);
        const nlohmann::json result =
            SolveJson(kExamples + "/" + example, work.path().toStdString());
        GermanProgram program(kExamples + "/" + example);
        ASSERT_TRUE(program.Opened());
        const QString csv = work.filePath(QString::fromStdString(example));
        int longest = 0;
        CompareJoints(program.Exported("joints", csv + "-joints.csv"), result, longest);
        CompareBeams(program.Exported("beams", csv + "-beams.csv"), result, longest);
        CompareJoints(program.Copied("joints"), result, longest);
        CompareBeams(program.Copied("beams"), result, longest);
        EXPECT_GT(longest, 0);
    }
}

} // namespace

// As the program starts: the C library's locale from the environment, then the application
// object (which takes Qt's default locale from it), then the program's names. The settings go
// to a folder of this run's own.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication application(argc, argv);
    CStartup::SetApplicationIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
