/*
 * Checks CMessageService, which presents text through a function given at construction. Outside a
 * BeginRender/EndRender pair, Show presents at once; inside one, the text is queued until a Flush
 * made after EndRender. Boxes records each presented text and can run a nested render while a box
 * is "up", which models the repaint triggered when a box closes. The tests check that a message
 * raised again by that repaint is not shown until UserActed, that different messages keep their
 * order, and that Flush has no effect during a render.
 */
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A presenter that records what a box would show; it can run code "while the box is up".
struct Boxes {
    std::vector<std::string> shown;
    std::function<void()> whileUp;
    CMessageService service{[this](const std::string& text) {
        shown.push_back(text);
        if (whileUp) {
            // whileUp is moved out and cleared before it runs, so a presentation made inside the
            // nested render does not start it a second time.
            auto run = std::move(whileUp);
            whileUp = nullptr;
            run();
        }
    }};
    // The wrapper brackets the shows with Begin/EndRender, as a view repaint would.
    void Render(const std::vector<std::string>& raised) {
        service.BeginRender();
        for (const auto& text : raised) {
            service.Show(text);
        }
        service.EndRender();
    }
};

TEST(MessageService, OutsideARepaintTheBoxComesAtOnce) {
    Boxes b;
    b.service.Show("Loads first!");
    // Outside a render, nothing is suppressed: the same text shows twice.
    b.service.Show("Loads first!");
    EXPECT_EQ(b.shown, (std::vector<std::string>{"Loads first!", "Loads first!"}));
}

TEST(MessageService, MessageOfARepaintWaitsUntilItEnds) {
    Boxes b;
    b.service.BeginRender();
    b.service.Show("odd points");
    EXPECT_TRUE(b.shown.empty());
    b.service.EndRender();
    EXPECT_TRUE(b.shown.empty());
    b.service.Flush();
    EXPECT_EQ(b.shown, (std::vector<std::string>{"odd points"}));
}

// Closing the box repaints the view, and that repaint raises the same message again.
TEST(MessageService, ClosingTheBoxDoesNotBringItBack) {
    Boxes b;
    b.Render({"odd points"});
    b.whileUp = [&] { b.Render({"odd points"}); };
    b.service.Flush();
    // Even a later repaint after the flush does not bring the message back, and nothing is left
    // queued.
    b.Render({"odd points"});
    b.service.Flush();
    EXPECT_EQ(b.shown, (std::vector<std::string>{"odd points"}));
    EXPECT_FALSE(b.service.HasPending());
}

TEST(MessageService, UserActionLetsTheMessageSpeakAgain) {
    Boxes b;
    b.Render({"odd points"});
    b.service.Flush();
    b.service.UserActed();
    b.Render({"odd points"});
    b.service.Flush();
    EXPECT_EQ(b.shown, (std::vector<std::string>{"odd points", "odd points"}));
}

TEST(MessageService, DifferentMessagesOfOneRepaintAllAppearInOrder) {
    Boxes b;
    b.Render({"first", "second"});
    b.whileUp = [&] { b.Render({"third", "first"}); };
    b.service.Flush();
    // The nested render's "first" is dropped as a repeat, but "third" is new, so it appears after
    // "second".
    EXPECT_EQ(b.shown, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(MessageService, FlushDuringARepaintWaits) {
    Boxes b;
    b.service.BeginRender();
    b.service.Show("inner");
    b.service.Flush();
    EXPECT_TRUE(b.shown.empty());
    b.service.EndRender();
    b.service.Flush();
    EXPECT_EQ(b.shown, (std::vector<std::string>{"inner"}));
}

} // namespace
