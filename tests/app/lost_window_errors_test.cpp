#include "app/lost_window_errors.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr unsigned long kLost = 0x4003ac;     // the window destroyed from outside
constexpr unsigned long kOther = 0x400c73;    // a window of the program still there
constexpr unsigned long kMadeFor = 0x4003b0;  // a pixmap, picture or GC

CXErrorFacts Error(XErrorKind kind, unsigned long resource, unsigned long serial, bool heldAsThere = false)
{
    return {kind, resource, serial, heldAsThere};
}

}  // namespace

// Before the program heard of any destruction, only an error about a window
// the toolkit still holds as there is one a destruction left.
TEST(LostWindowErrors, UnheardOfOnlyAWindowTheToolkitHoldsAsThere)
{
    const CLostWindowErrors none;
    struct Case {
        XErrorKind kind;
        bool heldAsThere;
        bool leftBehind;
    };
    const Case cases[] = {
        {XErrorKind::Window, true, true},    {XErrorKind::Drawable, true, true},
        {XErrorKind::Window, false, false},  {XErrorKind::Drawable, false, false},
        {XErrorKind::Pixmap, false, false},  {XErrorKind::GC, false, false},
        {XErrorKind::Picture, false, false}, {XErrorKind::Other, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(none.IsLeftBehind(Error(c.kind, kLost, 7, c.heldAsThere)), c.leftBehind)
            << static_cast<int>(c.kind) << (c.heldAsThere ? " held as there" : "");
}

// Once heard of, with 1000 the first request sent after: the requests before
// it that name the window, or what was drawn with on it, are forgiven; a
// request sent after, or a window that is still there, is not.
TEST(LostWindowErrors, HeardOfRequestsSentBeforeForTheWindowAndWhatDrewOnIt)
{
    CLostWindowErrors lost;
    lost.Heard(kLost, 1000, 990);
    struct Case {
        XErrorKind kind;
        unsigned long resource;
        unsigned long serial;
        bool leftBehind;
    };
    const Case cases[] = {
        {XErrorKind::Window, kLost, 999, true},
        {XErrorKind::Drawable, kLost, 995, true},
        {XErrorKind::Pixmap, kMadeFor, 999, true},
        {XErrorKind::GC, kMadeFor, 999, true},
        {XErrorKind::Picture, kMadeFor, 999, true},
        {XErrorKind::Drawable, kMadeFor, 999, true},
        {XErrorKind::Window, kLost, 1000, false},  // sent once the program knew
        {XErrorKind::Drawable, kLost, 1400, false},
        {XErrorKind::Picture, kMadeFor, 1000, false},
        {XErrorKind::Window, kOther, 999, false},  // another window, never made or still there
        {XErrorKind::Other, kLost, 999, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lost.IsLeftBehind(Error(c.kind, c.resource, c.serial)), c.leftBehind)
            << static_cast<int>(c.kind) << " 0x" << std::hex << c.resource << std::dec << " request " << c.serial;
}

// The serials wrap around: a request sent just before the wrap came before
// one just after it.
TEST(LostWindowErrors, SerialsAreComparedAcrossTheirWrap)
{
    CLostWindowErrors lost;
    lost.Heard(kLost, 3, ULONG_MAX - 10);
    EXPECT_TRUE(lost.IsLeftBehind(Error(XErrorKind::Window, kLost, ULONG_MAX - 1)));
    EXPECT_TRUE(lost.IsLeftBehind(Error(XErrorKind::Picture, kMadeFor, 2)));
    EXPECT_FALSE(lost.IsLeftBehind(Error(XErrorKind::Window, kLost, 3)));
    EXPECT_FALSE(lost.IsLeftBehind(Error(XErrorKind::Picture, kMadeFor, 40)));
}

// Each destruction is kept until the server has answered every request sent
// before the program heard of it; a later one is kept beside it.
TEST(LostWindowErrors, ADestructionIsKeptUntilItsRequestsAreAnswered)
{
    CLostWindowErrors lost;
    lost.Heard(kLost, 1000, 990);
    lost.Heard(kOther, 1200, 999);  // the server has not answered 999 yet
    EXPECT_TRUE(lost.IsLeftBehind(Error(XErrorKind::Window, kLost, 999)));
    EXPECT_TRUE(lost.IsLeftBehind(Error(XErrorKind::Window, kOther, 1100)));
    EXPECT_FALSE(lost.IsLeftBehind(Error(XErrorKind::Window, kLost, 1100))) << "destroyed before it was sent";

    lost.Heard(kMadeFor, 1500, 1000);  // every request before 1000 answered
    EXPECT_FALSE(lost.IsLeftBehind(Error(XErrorKind::Window, kLost, 999)));
    EXPECT_TRUE(lost.IsLeftBehind(Error(XErrorKind::Window, kOther, 1100)));
}
