#include "report/ReportLayout.h"
#include "testsupport/RecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// How the report's blocks land on pages: tables broken between rows with their caption and
// heading row repeated, tables too wide split into parts that repeat their key columns, and
// headings and figures kept with what follows them.

namespace {

constexpr int kDpi = 600;
// A small page (2.5 x 3 inches of printable area) so that a few blocks fill several pages.
const CReportPage kPage{CSize{1500, 1800}, kDpi};
const CReportSubject kSubject{{"Bridge", "J-7", "E. Ngineer", "2026-12-17"}, "bridge", "Trabex"};

ReportTable NumberedTable(const std::string& caption, int rows, int columns = 3) {
    ReportTable table;
    table.caption = caption;
    for (int c = 0; c < columns; ++c) {
        table.headings.push_back(c == 0 ? "Beam" : "V" + std::to_string(c) + " (kN)");
        table.numeric.push_back(true);
    }
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::string> row{std::to_string(r)};
        for (int c = 1; c < columns; ++c) {
            row.push_back(std::to_string(100000 + r * 10 + c) + ".000");
        }
        table.rows.push_back(row);
    }
    return table;
}

std::vector<const PlacedText*> TextsOf(const LaidOutPage& page, TextStyle style) {
    std::vector<const PlacedText*> texts;
    for (const PlacedItem& item : page.items) {
        const auto* text = std::get_if<PlacedText>(&item);
        if (text != nullptr && text->style == style) {
            texts.push_back(text);
        }
    }
    return texts;
}

// The key cells (the whole numbers) of every page, read as a reader would: page by page, each
// page's blocks from left to right, each block from top to bottom.
std::vector<std::string> KeyColumn(const std::vector<LaidOutPage>& pages) {
    std::vector<std::string> keys;
    for (const LaidOutPage& page : pages) {
        std::vector<const PlacedText*> cells;
        for (const PlacedText* cell : TextsOf(page, TextStyle::TableCell)) {
            if (cell->text.find('.') == std::string::npos) {
                cells.push_back(cell);
            }
        }
        std::stable_sort(cells.begin(), cells.end(), [](const auto* a, const auto* b) {
            return a->at.x != b->at.x ? a->at.x < b->at.x : a->at.y < b->at.y;
        });
        for (const PlacedText* cell : cells) {
            keys.push_back(cell->text);
        }
    }
    return keys;
}

} // namespace

TEST(ReportLayout, ALongTableGoesOnOverPagesWithItsCaptionAndHeadingsRepeated) {
    CRecordingDC dc(true, kDpi);
    const int rows = 120;
    const auto pages =
        LayOutReport(dc, kPage, kSubject, {ReportBlock{NumberedTable("Member end forces", rows)}});
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto captions = TextsOf(pages[p], TextStyle::Caption);
        ASSERT_FALSE(captions.empty()) << "page " << p + 1;
        EXPECT_EQ(captions.front()->text,
                  p == 0 ? "Member end forces" : "Member end forces (continued)");
        std::vector<std::string> headings;
        for (const PlacedText* heading : TextsOf(pages[p], TextStyle::TableHeading)) {
            headings.push_back(heading->text);
        }
        // Every block of rows stands under its own heading row; on the first page the title
        // block's labels come before them.
        const auto first = std::find(headings.begin(), headings.end(), "Beam");
        ASSERT_NE(first, headings.end()) << "page " << p + 1;
        const std::vector<std::string> row{"Beam", "V1 (kN)", "V2 (kN)"};
        for (auto h = first; h != headings.end(); h += 3) {
            ASSERT_GE(headings.end() - h, 3);
            EXPECT_EQ(std::vector<std::string>(h, h + 3), row) << "page " << p + 1;
        }
        for (const PlacedItem& item : pages[p].items) {
            const auto* text = std::get_if<PlacedText>(&item);
            if (text != nullptr) {
                EXPECT_LT(text->at.y, kPage.size.cy) << text->text;
                EXPECT_LE(text->at.x, kPage.size.cx) << text->text;
            }
        }
    }
    // Every row once, in order, across the pages and their blocks.
    const std::vector<std::string> keys = KeyColumn(pages);
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(keys[static_cast<std::size_t>(r)], std::to_string(r + 1));
    }
}

TEST(ReportLayout, ATableTooWideForThePageComesInPartsThatRepeatItsKeyColumn) {
    CRecordingDC dc(true, kDpi);
    ReportTable wide = NumberedTable("Member loads", 4, 16);
    // A page as narrow as the small one but tall enough that no part breaks.
    const CReportPage tall{CSize{kPage.size.cx, 6000}, kDpi};
    const auto pages = LayOutReport(dc, tall, kSubject, {ReportBlock{wide}});
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> captions;
    std::vector<std::string> headings;
    for (const LaidOutPage& page : pages) {
        for (const PlacedText* caption : TextsOf(page, TextStyle::Caption)) {
            captions.push_back(caption->text);
        }
        for (const PlacedText* heading : TextsOf(page, TextStyle::TableHeading)) {
            headings.push_back(heading->text);
        }
    }
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions.front(), "Member loads (part 1 of " + std::to_string(captions.size()) + ")");
    // Each part starts with the key column and every other column appears once.
    EXPECT_EQ(std::count(headings.begin(), headings.end(), "Beam"),
              static_cast<long>(captions.size()));
    for (int c = 1; c < 16; ++c) {
        EXPECT_EQ(std::count(headings.begin(), headings.end(), "V" + std::to_string(c) + " (kN)"),
                  1)
            << c;
    }
}

TEST(ReportLayout, HeadingsAndFiguresNeverEndAPage) {
    CRecordingDC dc(true, kDpi);
    std::vector<ReportBlock> blocks;
    for (int i = 0; i < 12; ++i) {
        blocks.emplace_back(ReportHeading{"Heading " + std::to_string(i)});
        blocks.emplace_back(ReportFigure{FigureKind::Moments, "Figure " + std::to_string(i)});
        blocks.emplace_back(ReportParagraph{"A paragraph long enough to need more than one line "
                                            "on a page as narrow as this one is, and a third."});
    }
    const auto pages = LayOutReport(dc, kPage, kSubject, blocks);
    for (const LaidOutPage& page : pages) {
        ASSERT_FALSE(page.items.empty());
        const PlacedItem& last = page.items.back();
        const auto* text = std::get_if<PlacedText>(&last);
        EXPECT_FALSE(std::holds_alternative<PlacedFigure>(last));
        EXPECT_TRUE(text == nullptr || text->style != TextStyle::Heading) << text->text;
        for (const PlacedItem& item : page.items) {
            if (const auto* figure = std::get_if<PlacedFigure>(&item)) {
                EXPECT_LE(figure->box.bottom, kPage.size.cy);
            }
        }
    }
}

TEST(ReportLayout, AnEmptyTableIsSaidToHaveNoRows) {
    CRecordingDC dc(true, kDpi);
    const auto pages =
        LayOutReport(dc, kPage, kSubject, {ReportBlock{NumberedTable("Joint loads", 0)}});
    const auto body = TextsOf(pages.back(), TextStyle::Body);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back()->text, "Joint loads: none.");
}
