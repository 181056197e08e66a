/*
 * Tests the observer fan-out of CDocumentBase, its modified-flag listener and the fake application
 * services. Recorder notes each plain hint and can remove itself and another observer from inside
 * OnUpdate. PayloadReader overrides OnUpdateWith and fails the test if its plain OnUpdate is ever
 * reached. UpdateAllViews is called with and without a sender and a payload, and the recorded hint
 * lists show who heard what.
 */
#include "platform/app_services.h"
#include "platform/document.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Recorder : CDocObserver {
    std::vector<long> hints;
    CDocumentBase* leaveOnHint = nullptr;
    CDocObserver* alsoRemove = nullptr;
    void OnUpdate(CDocObserver*, long hint) override
    {
        hints.push_back(hint);
        // Removing observers inside the callback checks that UpdateAllViews copes with its
        // observer list changing during the loop.
        if (leaveOnHint) {
            leaveOnHint->RemoveObserver(this);
            if (alsoRemove)
                leaveOnHint->RemoveObserver(alsoRemove);
        }
    }
};
}  // namespace

TEST(DocumentBase, HintsReachEveryObserverButTheSender)
{
    CDocumentBase doc;
    Recorder a, b;
    doc.AddObserver(&a);
    doc.AddObserver(&b);
    doc.AddObserver(&a);  // once only
    // Hint 9 skips a, its sender; hint 10 has no sender and reaches both, each only once despite
    // the double add.
    doc.UpdateAllViews(&a, 9);
    doc.UpdateAllViews(nullptr, 10);
    EXPECT_EQ(a.hints, (std::vector<long>{10}));
    EXPECT_EQ(b.hints, (std::vector<long>{9, 10}));
}

TEST(DocumentBase, ObserversMayLeaveDuringAnUpdate)
{
    CDocumentBase doc;
    Recorder a, b;
    a.leaveOnHint = &doc;
    a.alsoRemove = &b;
    doc.AddObserver(&a);
    doc.AddObserver(&b);
    doc.UpdateAllViews(nullptr, 2);
    EXPECT_EQ(a.hints.size(), 1u);
    // a removed b before b's turn, so b hears nothing: removals take effect within the same
    // update.
    EXPECT_TRUE(b.hints.empty());
    EXPECT_TRUE(doc.GetObservers().empty());
}

namespace {
struct Request : CHintPayload {
    int value = 0;
};
struct PayloadReader : CDocObserver {
    std::vector<long> hints;
    std::vector<int> values;  // -1: no payload, or not a Request
    void OnUpdate(CDocObserver*, long) override { ADD_FAILURE() << "a payload reader is handed the payload"; }
    void OnUpdateWith(CDocObserver*, long hint, const CHintPayload* payload) override
    {
        hints.push_back(hint);
        const auto* request = dynamic_cast<const Request*>(payload);
        values.push_back(request ? request->value : -1);
    }
};
}  // namespace

// A payload reaches the observers that read it; the others get the hint as
// before, and a hint sent without one carries none.
TEST(DocumentBase, AHintCarriesItsPayloadToTheObserversThatReadIt)
{
    CDocumentBase doc;
    Recorder plain;
    PayloadReader reader;
    doc.AddObserver(&plain);
    doc.AddObserver(&reader);
    Request request;
    request.value = 42;
    doc.UpdateAllViews(nullptr, 6, &request);
    // plain hears 6 and 0 through OnUpdate and, as sender, misses 8; the reader gets all three
    // through OnUpdateWith, with 42 only for the Request.
    doc.UpdateAllViews(nullptr, 0);
    CHintPayload other;
    doc.UpdateAllViews(&plain, 8, &other);
    EXPECT_EQ(plain.hints, (std::vector<long>{6, 0}));
    EXPECT_EQ(reader.hints, (std::vector<long>{6, 0, 8}));
    EXPECT_EQ(reader.values, (std::vector<int>{42, -1, -1}));
}

TEST(DocumentBase, TheModifiedListenerHearsEveryChangeOfTheFlag)
{
    CDocumentBase doc;
    std::vector<bool> heard;
    doc.SetModifiedListener([&heard](bool modified) { heard.push_back(modified); });
    for (bool modified : {true, true, false, false, true})
        doc.SetModifiedFlag(modified);
    // Repeats are not reported: true, true, false, false, true yields true, false, true.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(doc.IsModified());
}

TEST(FakeAppServices, HomePathJoinsRelativeNames)
{
    CFakeAppServices app;
    app.m_strHome = "/home/d/.local/share/duvra";
    // GetHomePath joins with exactly one slash whether or not m_strHome ends in one.
    EXPECT_EQ(app.GetHomePath("DIVES"), "/home/d/.local/share/duvra/DIVES");
    app.m_strHome = "/h/";
    EXPECT_EQ(app.GetHomePath("TEMPLATE"), "/h/TEMPLATE");
    EXPECT_EQ(app.GetActiveViewUnits(1), 1);
    // Once m_nActiveUnits is 0, the argument 1 does not override it.
    app.m_nActiveUnits = 0;
    EXPECT_EQ(app.GetActiveViewUnits(1), 0);
}
