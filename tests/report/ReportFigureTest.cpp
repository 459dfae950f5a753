#include "report/ReportFigure.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// A figure of the frame labels its joints and numbers its members only where they can be told
// apart on paper; everything it draws stays inside its box.

TEST(ReportFigure, MembersAreNumberedOnlyWhereTheDrawingLeavesRoom) {
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(2, 2).BuildInto(doc);
    const CReportPage page{CSize{4600, 6600}, 600};
    for (const auto& [box, numbered] :
         {std::pair{CRect{0, 0, 4600, 3000}, true}, std::pair{CRect{0, 0, 300, 200}, false}}) {
        CRecordingDC dc(true, 600);
        ASSERT_TRUE(DrawReportFigure(dc, page, box, FigureKind::Model, doc));
        const std::vector<std::string> texts = dc.Texts();
        const bool hasNumber = std::find(texts.begin(), texts.end(), " 1") != texts.end();
        const bool hasJoint = std::find(texts.begin(), texts.end(), "J1") != texts.end();
        EXPECT_EQ(hasNumber, numbered) << box.right;
        EXPECT_EQ(hasJoint, numbered) << box.right;
        for (const DrawOp& op : dc.Ops()) {
            for (const CPoint& p : op.points) {
                EXPECT_TRUE(p.x >= box.left && p.x <= box.right && p.y >= box.top &&
                            p.y <= box.bottom)
                    << op.text << " at " << p.x << ", " << p.y;
            }
        }
    }
}
