#include "tandrel/headless/fake_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandrel {
namespace {

// The fake dialog holds only what still waits for an answer, however long a run presses and
// answers: a script that cancels a big textbox thousands of times must not grow.
TEST(FakeTextDialog, KeepsOnlyOpenRequests) {
    FakeTextDialog dialog;
    const int first = dialog.requestText("A?", "");
    const int second = dialog.requestNumber("B?", 0);
    const int third = dialog.requestText("C?", std::string(100000, 'x'));
    dialog.answer(second, true, "7");
    EXPECT_EQ(dialog.requests.size(), 2u);
    EXPECT_EQ(dialog.requests.count(second), 0u);
    dialog.answerOpen(false, {});  // the oldest open one
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests.begin()->first, third);
    dialog.answerOpen(true, "done");
    for (int i = 0; i < 1000; ++i) {
        dialog.requestText("Again?", std::string(1000, 'y'));
        dialog.answerOpen(false, {});
    }
    dialog.script(true, "at once");
    dialog.requestText("", "");
    EXPECT_TRUE(dialog.requests.empty());

    std::vector<DialogResult> got;
    for (DialogResult r; dialog.poll(r);) got.push_back(r);
    ASSERT_EQ(got.size(), 1004u);
    EXPECT_EQ(got[0].id, second);
    EXPECT_TRUE(got[0].confirmed);
    EXPECT_EQ(got[0].number, 7);
    EXPECT_EQ(got[1].id, first);
    EXPECT_FALSE(got[1].confirmed);
    EXPECT_EQ(got[2].id, third);
    EXPECT_EQ(got[2].text, "done");
    EXPECT_EQ(got.back().text, "at once");
}

}  // namespace
}  // namespace tandrel
