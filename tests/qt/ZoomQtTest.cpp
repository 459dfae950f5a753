#include "Artifacts.h"
#include "ColourBounds.h"
#include "PdfReading.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "results/BendingMom.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The zoom of the two problem views, used as a user uses it: wheel, drag, keys and the Zoom
// menu, on a real window under the offscreen platform.

namespace {

const char* const kPortal = TRABEX_SOURCE_DIR "/examples/portal-frame";
// The example portal frame's six points, two per member: the left column from its foot, the
// beam, the right column.
const CPoint kPortalPoints[] = {{100, 420}, {100, 370}, {100, 370},
                                {220, 370}, {220, 370}, {220, 420}};
constexpr QRgb kBeamBrown = 0xff804040;
constexpr QRgb kSupportRed = 0xffc02424;
constexpr QRgb kMemberMagenta = 0xffc4138e;

// The window pixel a user points at to hit the middle of a problem pixel.
QPoint PixelOver(const CViewTransform& t, CPoint p) {
    return QPoint(static_cast<int>(std::floor((p.x + 0.5) * t.Zoom() + t.OffsetX())),
                  static_cast<int>(std::floor((p.y + 0.5) * t.Zoom() + t.OffsetY())));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void Wheel(QWidget& widget, QPointF at, int angle) {
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A user's drag from one place of the window to another with the button held.
void Drag(QWidget& widget, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(&widget, button, {}, from);
    QTest::mouseMove(&widget, (from + to) / 2);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, button, {}, to);
}

class Zoom : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        ShowFrame();
    }
    void ShowFrame() {
        frame.resize(1024, 768);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
        }
    }
    CQtViewHost& HostOf(CView* view) { return *frame.HostOf(*view); }
    CQtViewHost& Definition() { return HostOf(frame.App().GetFrame().FindView<CTrabexView>()); }
    CQtViewHost& Solution() { return HostOf(frame.App().GetFrame().FindView<CBendingMom>()); }
    CTrabexDoc& Doc() { return frame.App().GetDoc(); }
    void Command(unsigned nID) {
        ASSERT_TRUE(frame.Action(nID)->isEnabled()) << nID;
        frame.Action(nID)->trigger();
        Settle();
    }
    QImage Shot(CQtViewHost& host, const QString& name) {
        host.repaint();
        const QImage image = host.Backing().toImage();
        image.save(ArtifactPath(name + ".png"));
        return image;
    }

    std::vector<std::string> messages;
    CQtMainFrame frame{[this](const std::string& text) { messages.push_back(text); }};
};

// Clicks the portal frame's points wherever the view shows them, completes the joints and
// saves: what the file holds must not depend on the zoom.
QByteArray ClickPortalAndSave(const std::function<void(CQtMainFrame&, CQtViewHost&)>& look,
                              const QString& saved) {
    CQtMainFrame frame{[](const std::string&) {}};
    frame.resize(1024, 768);
    frame.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CQtViewHost& host = *frame.HostOf(*frame.App().GetFrame().FindView<CTrabexView>());
    if (look) {
        look(frame, host);
    }
    QTest::qWait(20);
    for (const CPoint& p : kPortalPoints) {
        const QPoint at = PixelOver(frame.ViewTransform(), p);
        EXPECT_TRUE(host.rect().contains(at)) << at.x() << ", " << at.y();
        QTest::mouseClick(&host, Qt::LeftButton, {}, at);
    }
    frame.Action(ID_POINTS_DONE)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(frame.App().GetDoc().GetStructure().GetJoints().size(), 4u);
    EXPECT_TRUE(frame.App().GetDocument().DoSave(saved.toStdString()));
    return ReadAll(saved);
}

TEST_F(Zoom, ClickingAtAnyZoomSavesTheSameFile) {
    QTemporaryDir folder;
    const QByteArray plain = ClickPortalAndSave({}, folder.filePath("plain"));
    const QByteArray zoomed = ClickPortalAndSave(
        [](CQtMainFrame& zoomedFrame, CQtViewHost& host) {
            CViewTransform t;
            t.ZoomAbout(2.5, 0, 0);
            zoomedFrame.SetViewTransform(t);
            // The frame lies far below the window at this zoom: drag it up into view.
            Drag(host, Qt::MiddleButton, QPoint(500, 650), QPoint(381, 37));
            EXPECT_DOUBLE_EQ(zoomedFrame.ViewTransform().OffsetX(), -119);
            EXPECT_DOUBLE_EQ(zoomedFrame.ViewTransform().OffsetY(), -613);
        },
        folder.filePath("zoomed"));
    EXPECT_EQ(zoomed.size(), plain.size());
    EXPECT_TRUE(zoomed == plain) << "the files differ";
}

TEST_F(Zoom, FitFramesThePortalWithItsSymbolsAtTheirSize) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(kPortal));
    Settle();
    messages.clear(); // the empty problem's note on the first repaint
    const QImage before = Shot(Definition(), "zoom-before-fit");
    Command(ID_ZOOM_FIT);
    const CViewTransform& t = frame.ViewTransform();
    EXPECT_GT(t.Zoom(), 5.0);
    const QImage image = Shot(Definition(), "zoom-after-fit");
    // The pictures have the screen's pixels; sizes on the screen are in the window's units.
    const double ratio = Definition().devicePixelRatioF();
    const QRect frameOnScreen = ColourBounds(image, kBeamBrown, image.rect());
    const int shorter = std::min(Definition().width(), Definition().height());
    EXPECT_GE(std::max(frameOnScreen.width(), frameOnScreen.height()), shorter / 2 * ratio);
    EXPECT_TRUE(image.rect().adjusted(30, 30, -30, -30).contains(frameOnScreen));
    EXPECT_LT(ColourBounds(before, kBeamBrown, before.rect()).width(), shorter / 4 * ratio);
    // The fixed feet stay squares 12 pixels across, where the feet are now drawn.
    for (const CPoint foot : {CPoint{100, 420}, CPoint{220, 420}}) {
        const CPoint at = t.ToWindow(foot);
        const QPoint centre(static_cast<int>(at.x * ratio), static_cast<int>(at.y * ratio));
        const QRect square =
            ColourBounds(image, kSupportRed, QRect(centre - QPoint(60, 60), QSize(120, 120)));
        EXPECT_NEAR(square.width(), 12 * ratio, 1) << foot.x;
        EXPECT_NEAR(square.height(), 12 * ratio, 1) << foot.x;
        EXPECT_TRUE(square.contains(centre)) << foot.x;
    }
    EXPECT_EQ(messages, std::vector<std::string>{});
}

TEST_F(Zoom, TheWheelZoomsAboutTheMouseAndADragMovesThePicture) {
    CQtViewHost& host = Definition();
    const CPoint under = host.Transform().ToProblem(CPoint{300, 200});
    Wheel(host, QPointF(300, 200), 240);
    EXPECT_DOUBLE_EQ(frame.ViewTransform().Zoom(), 1.25 * 1.25);
    EXPECT_EQ(frame.ViewTransform().ToProblem(CPoint{300, 200}), under);
    Wheel(host, QPointF(300, 200), -120);
    EXPECT_DOUBLE_EQ(frame.ViewTransform().Zoom(), 1.25);

    const double x = frame.ViewTransform().OffsetX();
    const double y = frame.ViewTransform().OffsetY();
    Drag(host, Qt::MiddleButton, QPoint(400, 300), QPoint(350, 330));
    EXPECT_DOUBLE_EQ(frame.ViewTransform().OffsetX(), x - 50);
    EXPECT_DOUBLE_EQ(frame.ViewTransform().OffsetY(), y + 30);
    // The left button with the space bar held drags too, and stores no point.
    QTest::keyPress(&host, Qt::Key_Space);
    Drag(host, Qt::LeftButton, QPoint(400, 300), QPoint(420, 300));
    QTest::keyRelease(&host, Qt::Key_Space);
    EXPECT_DOUBLE_EQ(frame.ViewTransform().OffsetX(), x - 30);
    EXPECT_TRUE(Doc().GetStructure().GetPoints().empty());
    // Without it the left button clicks a point again.
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(Doc().GetStructure().GetPoints().size(), 1u);
}

// Zooming and dragging repaint the view, but they are no new act on the problem: the note a
// repaint raises for a beam's missing second click is shown once after the click, not again for
// every step of the zoom, until the user clicks again.
TEST_F(Zoom, ZoomingRaisesNoNoteAgain) {
    CQtViewHost& host = Definition();
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(300, 300));
    Wheel(host, QPointF(300, 300), 120);
    Settle();
    const std::size_t shown = messages.size();
    ASSERT_GE(shown, 2u) << "the start's note, and the one after the click";
    const int renders = host.RenderCount();
    Drag(host, Qt::MiddleButton, QPoint(300, 300), QPoint(250, 280));
    Settle();
    Command(ID_ZOOM_IN);
    Command(ID_ZOOM_FIT);
    Wheel(host, QPointF(300, 300), -120);
    Settle();
    EXPECT_GE(host.RenderCount(), renders + 4);
    EXPECT_EQ(messages.size(), shown);
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(450, 300));
    Wheel(host, QPointF(300, 300), 120);
    Settle();
    EXPECT_EQ(messages.size(), shown + 1);
}

TEST_F(Zoom, ScrollBarsComeWithTheZoomAndMoveThePicture) {
    CQtViewHost& host = Definition();
    auto* horizontal = host.findChild<QScrollBar*>();
    ASSERT_NE(horizontal, nullptr);
    EXPECT_FALSE(horizontal->isVisible()) << "the window shows all at zoom 1";
    const auto bars = host.findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    Command(ID_ZOOM_IN);
    Command(ID_ZOOM_IN);
    for (QScrollBar* bar : bars) {
        EXPECT_TRUE(bar->isVisible());
    }
    // Out again by the same steps about the same place: the picture is back as it was.
    Command(ID_ZOOM_OUT);
    Command(ID_ZOOM_OUT);
    EXPECT_TRUE(frame.ViewTransform().IsIdentity()) << frame.ViewTransform().ToText();
    for (QScrollBar* bar : bars) {
        EXPECT_FALSE(bar->isVisible());
    }

    Command(ID_ZOOM_IN);
    Command(ID_ZOOM_IN);
    for (QScrollBar* bar : bars) {
        EXPECT_TRUE(bar->isVisible());
        const bool across = bar->orientation() == Qt::Horizontal;
        const double offset =
            across ? frame.ViewTransform().OffsetX() : frame.ViewTransform().OffsetY();
        EXPECT_EQ(bar->value(), -std::lround(offset));
        bar->setValue(bar->minimum());
        const double moved =
            across ? frame.ViewTransform().OffsetX() : frame.ViewTransform().OffsetY();
        EXPECT_DOUBLE_EQ(moved, -bar->minimum());
    }
    // The top-left corner of the window at zoom 1 is the scroll bars' start.
    EXPECT_DOUBLE_EQ(frame.ViewTransform().OffsetX(), 0);
    EXPECT_DOUBLE_EQ(frame.ViewTransform().OffsetY(), 0);
}

// The solution view shows the frame through the zoom chosen in the definition view, and the
// zoom of each file comes back when the file is opened again, in another run of the program.
TEST_F(Zoom, KeptAcrossTheViewsAndRememberedPerFile) {
    QTemporaryDir folder;
    const QString portal = folder.filePath("portal.trabex");
    const QString other = folder.filePath("other.trabex");
    ASSERT_TRUE(QFile::copy(kPortal, portal));
    ASSERT_TRUE(QFile::copy(kPortal, other));
    ASSERT_TRUE(frame.App().OpenDocumentFile(portal.toStdString()));
    Settle();
    messages.clear(); // the empty problem's note on the first repaint
    Command(ID_ZOOM_FIT);
    const CViewTransform fitted = frame.ViewTransform();
    ASSERT_FALSE(fitted.IsIdentity());

    Command(ID_MOMENTS);
    const QImage solution = Shot(Solution(), "zoom-solution-view");
    const QRect members = ColourBounds(solution, kMemberMagenta, solution.rect());
    const CPoint leftFoot = fitted.ToWindow(CPoint{100, 420});
    const CPoint rightKnee = fitted.ToWindow(CPoint{220, 370});
    EXPECT_NEAR(members.left(), leftFoot.x, 3);
    EXPECT_NEAR(members.right(), rightKnee.x, 3);
    EXPECT_NEAR(members.top(), rightKnee.y, 3);
    EXPECT_EQ(Solution().Transform(), fitted);

    ASSERT_TRUE(frame.App().OpenDocumentFile(other.toStdString()));
    EXPECT_TRUE(frame.ViewTransform().IsIdentity()) << "a file never zoomed opens at zoom 1";
    {
        CQtMainFrame again{[](const std::string&) {}};
        ASSERT_TRUE(again.App().OpenDocumentFile(portal.toStdString()));
        EXPECT_EQ(again.ViewTransform(), fitted);
    }
    // The file itself is the example, byte for byte.
    EXPECT_EQ(ReadAll(portal), ReadAll(kPortal));
    EXPECT_EQ(messages, std::vector<std::string>{});
}

// The page keeps its own mapping: what it shows does not follow the window's zoom.
TEST_F(Zoom, ThePrintedPageIsTheSameAtAnyZoom) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(kPortal));
    Settle();
    CView& view = *frame.App().GetFrame().FindView<CTrabexView>();
    QTemporaryDir folder;
    const QString plain = folder.filePath("plain.pdf");
    const QString zoomed = folder.filePath("zoomed.pdf");
    ASSERT_TRUE(frame.PrintViewDirect(view, plain.toStdString()));
    Command(ID_ZOOM_FIT);
    Wheel(Definition(), QPointF(200, 300), 360);
    ASSERT_TRUE(frame.PrintViewDirect(view, zoomed.toStdString()));
    EXPECT_TRUE(PdfText(plain).contains("Beam 2 is 12.000 metres"));
    EXPECT_EQ(PdfText(zoomed), PdfText(plain));
}

TEST_F(Zoom, TheManualDoesNotZoom) {
    EXPECT_EQ(frame.Action(ID_ZOOM_IN)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    EXPECT_EQ(frame.Action(ID_ZOOM_OUT)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+-")});
    EXPECT_EQ(frame.Action(ID_ZOOM_FIT)->shortcuts(), QList<QKeySequence>{QKeySequence("F")});
    Command(ID_MANUAL);
    for (unsigned id : {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT}) {
        EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
    }
    Command(ID_Problem);
    for (unsigned id : {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT}) {
        EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
    }
}

// On a screen of any density the picture has a pixel for every pixel of the screen: a grid line
// of one unit is one screen pixel wide, between pixels of the white background.
TEST_F(Zoom, DrawnAtTheScreensPixelDensity) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(kPortal));
    Settle();
    CQtViewHost& host = Definition();
    const double ratio = host.devicePixelRatioF();
    const QImage image = Shot(host, QString("zoom-density-%1").arg(ratio));
    EXPECT_EQ(image.width(), static_cast<int>(std::ceil(host.width() * ratio)));
    EXPECT_EQ(image.height(), static_cast<int>(std::ceil(host.height() * ratio)));
    // A minor vertical grid line 1 m right of the origin, between two horizontal ones.
    const int x = static_cast<int>(std::lround(50 * ratio));
    const int y = static_cast<int>(std::lround((host.height() - 205) * ratio));
    EXPECT_EQ(image.pixelColor(x, y), QColor(255, 128, 90));
    EXPECT_EQ(image.pixelColor(x - 1, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(x + 1, y), QColor(Qt::white));
}

} // namespace
