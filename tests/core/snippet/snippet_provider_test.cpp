/*
 * Drives SnippetProvider on top of the stores and compares its list in memory with what is stored,
 * including the saved order. A recorder takes the place of the shared sync requester during each
 * test, so the tests see which changes asked for a sync. A change that went through returns an
 * empty result and a rejected one returns its Refusal, which is why success is checked with
 * EXPECT_FALSE.
 */
#include "core/snippet/snippet_provider.h"

#include "../store/stores_fixture.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/sync/sync_requester.h"

namespace corvane {
namespace {

using Names = std::vector<std::string>;
using Refusal = SnippetProvider::Refusal;

// The script follows from the name, "a" giving "echo a", so two calls with the same arguments
// yield equal snippets.
Snippet snippet(const std::string& name, std::optional<std::vector<std::string>> tags = std::nullopt) {
    return Snippet{name, "echo " + name, std::move(tags), std::nullopt, std::nullopt};
}

Names names(const SnippetProvider& p) {
    Names out;
    for (const auto& s : p.snippets.value())
        out.push_back(s.name);
    return out;
}

struct RecordingSync : SyncRequester {
    std::vector<int> delays;
    void requestSync(int delayMs) override { delays.push_back(delayMs); }
};

class SnippetProviderTest : public test::StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        // Must be in place before a test makes changes, since the delays are recorded through the
        // shared requester.
        SyncRequester::setShared(sync);
    }
    void TearDown() override {
        // Taken out before the base fixture ends, so that later tests do not report to this
        // recorder.
        SyncRequester::setShared(nullptr);
        StoresTest::TearDown();
    }
    std::shared_ptr<RecordingSync> sync = std::make_shared<RecordingSync>();
};

// `shown` is the provider's order after loading and `settingAfter` the saved order it leaves
// behind. They differ when a stored snippet is not named in the setting: it is shown, but its name
// is not added.
struct OrderCase {
    Names stored; // put in this order; the store reads them back by key
    Names setting;
    Names shown;
    Names settingAfter;

    friend void PrintTo(const OrderCase& c, std::ostream* os) {
        for (const auto& n : c.setting)
            *os << n << ' ';
    }
};

// Takes WithParamInterface because the base is already a test fixture; TestWithParam would bring
// in testing::Test a second time.
class SnippetOrderTest : public SnippetProviderTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(SnippetOrderTest, LoadAppliesTheOrderAndDropsStaleNames) {
    const OrderCase& c = GetParam();
    for (const auto& name : c.stored)
        Stores::snippet().put(snippet(name));
    // The order has to be saved before load(), which is the step that applies and tidies it.
    Stores::setting().snippetOrder.put(c.setting);
    SnippetProvider provider;
    provider.load();
    EXPECT_EQ(names(provider), c.shown);
    EXPECT_EQ(Stores::setting().snippetOrder.fetch(), c.settingAfter);
}

// With a, b and c stored and the setting c, a, the list shows c, a, b: named snippets come first
// and the rest follow by key. A name given twice counts once, so b, b, a becomes b, a in the
// setting as well.
INSTANTIATE_TEST_SUITE_P(
    Table, SnippetOrderTest,
    testing::Values(OrderCase{{"b", "a", "c"}, {}, {"a", "b", "c"}, {}},
                    OrderCase{{"a", "b", "c"}, {"c", "a"}, {"c", "a", "b"}, {"c", "a"}},
                    // A deleted snippet's name leaves the setting; the others keep their places.
                    OrderCase{{"a", "b", "c"}, {"c", "gone", "b"}, {"c", "b", "a"}, {"c", "b"}},
                    OrderCase{{"a", "b"}, {"b", "b", "a"}, {"b", "a"}, {"b", "a"}},
                    OrderCase{{}, {"gone"}, {}, {}}));

TEST_F(SnippetProviderTest, ChangesGoThroughTheStoreAndRecomputeTags) {
    SnippetProvider provider;
    provider.load();
    int tagNotes = 0;
    // Added after load(), so the count covers only the four changes made below.
    provider.tags.addListener([&] { ++tagNotes; });

    EXPECT_FALSE(provider.add(snippet("a", std::vector<std::string>{"x", "y"})));
    EXPECT_FALSE(provider.add(snippet("b", std::vector<std::string>{"y", "z"})));
    EXPECT_EQ(provider.tags.value(), (Names{"x", "y", "z"}));

    // An edit moves to the end; a rename moves the store entry.
    Snippet renamed = snippet("a2", std::vector<std::string>{"x"});
    EXPECT_FALSE(provider.update(snippet("a", std::vector<std::string>{"x", "y"}), renamed));
    // The provider shows the edited snippet last, while the store reads back by key and so has
    // "a2" before "b".
    EXPECT_EQ(names(provider), (Names{"b", "a2"}));
    EXPECT_EQ(Stores::snippet().fetch(),
              (std::vector<Snippet>{renamed, snippet("b", std::vector<std::string>{"y", "z"})}));

    // This snippet carries no tags, unlike the stored "b", so deleting goes by name and not by the
    // whole contents.
    EXPECT_FALSE(provider.del(snippet("b")));
    EXPECT_EQ(names(provider), Names{"a2"});
    EXPECT_EQ(provider.tags.value(), Names{"x"});
    EXPECT_EQ(Stores::snippet().fetch(), std::vector<Snippet>{renamed});
    EXPECT_EQ(tagNotes, 4);
    // One request for each of the two adds, the update and the delete, each with a delay of 1000
    // ms.
    EXPECT_EQ(sync->delays, (std::vector<int>{1000, 1000, 1000, 1000}));
}

TEST_F(SnippetProviderTest, TakenNamesAreRefusedAndNothingIsOverwritten) {
    SnippetProvider provider;
    provider.load();
    const Snippet a = snippet("a");
    const Snippet b = snippet("b");
    ASSERT_FALSE(provider.add(a));
    ASSERT_FALSE(provider.add(b));
    // Written by another process after this one loaded.
    const Snippet c = snippet("c");
    // Goes straight to the store, so the provider's list does not know "c". Refusing that name
    // below takes a look at the store itself.
    Stores::snippet().put(c);
    // Forgets the requests of the two adds, so that the final check shows the refusals asked for
    // none.
    sync->delays.clear();

    Snippet sameNameAsB = snippet("b");
    sameNameAsB.script = "rm -rf ~";
    EXPECT_EQ(provider.add(sameNameAsB), Refusal::nameTaken);
    EXPECT_EQ(provider.add(snippet("c")), Refusal::nameTaken);
    EXPECT_EQ(provider.update(a, b), Refusal::nameTaken);
    EXPECT_EQ(provider.update(a, c), Refusal::nameTaken);
    EXPECT_EQ(provider.update(snippet("missing"), snippet("m")), Refusal::notFound);
    EXPECT_EQ(provider.add(Snippet{"", "ls", {}, {}, {}}), Refusal::emptyName);
    EXPECT_EQ(provider.add(Snippet{"n", "", {}, {}, {}}), Refusal::emptyScript);
    // The refusals do not pull "c" into the list either.
    EXPECT_EQ(names(provider), (Names{"a", "b"}));
    EXPECT_EQ(Stores::snippet().fetch(), (std::vector<Snippet>{a, b, c}));
    EXPECT_TRUE(sync->delays.empty());

    // Keeping one's own name is no clash.
    Snippet edited = a;
    edited.script = "ls -l";
    EXPECT_FALSE(provider.update(a, edited));
    EXPECT_EQ(provider.find("a"), edited);
}

} // namespace
} // namespace corvane
