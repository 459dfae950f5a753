// The memory the Result Tables window takes beside the solution it shows, on a generated rigid
// frame: the resident set before the frame is made, once it is solved as the solution view
// solves it, and with the window open on each of its tabs in turn, each scrolled to its end and
// sorted by its last column. Prints the sizes in MB, and the two growths side by side.
//   trabex-table-memory STOREYS BAYS

#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/TrabexDoc.h"
#include "qt/ResultTablesWindow.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <QApplication>
#include <QTabWidget>
#include <QTableView>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A line of /proc/self/status, in kB: "VmRSS" now, "VmHWM" the most ever.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

void ShowEveryTab(QTabWidget& tabs) {
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        auto* view = dynamic_cast<QTableView*>(tabs.widget(i));
        Settle();
        view->scrollToBottom();
        view->sortByColumn(view->model()->columnCount() - 1, Qt::DescendingOrder);
        Settle();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trabex-table-memory STOREYS BAYS\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const double start = StatusMb("VmRSS");
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(std::atoi(argv[1]), std::atoi(argv[2])).BuildInto(doc);
    OrderBeamEnds(doc);
    CRecordingMessageSink messages;
    if (SolveProblem(doc, messages) != AnalysisOutcome::Solved) {
        std::cerr << "the frame was not solved\n";
        return 1;
    }
    const double solved = StatusMb("VmRSS");
    const double solvedPeak = StatusMb("VmHWM");
    {
        CResultTablesWindow window(doc, nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        Settle();
        ShowEveryTab(*window.findChild<QTabWidget*>("ResultTables"));
    }
    const double shown = StatusMb("VmRSS");
    const double shownPeak = StatusMb("VmHWM");
    std::cout << "beams " << doc.GetStructure().GetBeams().size() << "\n"
              << "resident before the frame: " << start << " MB\n"
              << "solved: " << solved << " MB (peak " << solvedPeak << " MB)\n"
              << "with the tables window: " << shown << " MB (peak " << shownPeak << " MB)\n"
              << "the solution took " << solvedPeak - start << " MB at its peak, the window "
              << shownPeak - solved << " MB more at its peak\n";
    return 0;
}
