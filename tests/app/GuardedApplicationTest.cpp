// A failure no window caught in its own handler is told, and the program goes on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "DbError.h"
#include "GuardedApplication.h"
#include "MsgBox.h"
#include "ScriptedMessages.h"

using namespace hg;
using hg::test::ScriptedMessages;

namespace {

// The thrown error goes into the guard from a plain callable, so no window or event loop is needed
// to check what the user is told.
TEST(GuardedApplication, AFailureLeavingAnEventHandlerIsToldAndTheEventCountsAsHandled)
{
    const QString kFailed = QStringLiteral("An internal error has occured; the program goes on and the window stays open.");
    struct Case {
        const char* name;
        std::function<bool()> deliver;
        bool result;
        QString told;  // empty: nothing told
    };
    // The first row returns false without throwing. The two throwing rows never return a value, so
    // their true result can only come from the guard. The DbError row adds advice after the fixed
    // text; the runtime_error row shows the fixed text alone, without "bad".
    const Case cases[] = {
        {"delivered", [] { return false; }, false, QString()},
        {"busy database",
         []() -> bool { throw DbError(dberr::kBusy, QStringLiteral("database is locked"), 5); }, true,
         kFailed + QStringLiteral("\n\nThe database is busy in another program: close it there, or wait, and try again.")},
        {"other failure", []() -> bool { throw std::runtime_error("bad"); }, true, kFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new double for each row keeps the exact counts below independent of earlier rows.
        ScriptedMessages msgs;
        EXPECT_EQ(deliverGuarded(c.deliver), c.result);
        if (c.told.isEmpty()) {
            EXPECT_EQ(msgs.count(), 0);
            continue;
        }
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().prompt, c.told);
        EXPECT_EQ(msgs.last().style, vbCritical + vbOKOnly);
    }
}

}  // namespace
