/*
 * Checks that analysis items written to a file read back, and that a loader counts a reply as
 * ready only when it is a whole, readable document with items. Document wraps items in the
 * expected XML, the test server answers with it, and the log tells when loading has ended.
 */
#include "services/AnalysisLoader.h"

#include "Online.h"

namespace tollivar {
namespace {

using AnalysisLoaderTest = Online;

QByteArray Document(const QByteArray& items) {
    return "<AnalysisItemsCollection><AnalysisItems>" + items + "</AnalysisItems></AnalysisItemsCollection>";
}

TEST_F(AnalysisLoaderTest, ASavedFileReadsBack) {
    const AnalysisItemContainer saved{{{0, 1, 2, 3}, {7, 40, 0, 9}}};
    ASSERT_TRUE(saved.Save(world.folder.filePath("quiz.xml")));
    EXPECT_EQ(AnalysisItemContainer::Load(world.folder.filePath("quiz.xml")).value().AnalysisItems,
              saved.AnalysisItems);
}

TEST_F(AnalysisLoaderTest, OnlyAReadableFileWithItemsIsReady) {
    const QByteArray item = R"(<AnalysisItem Id="3" AnsCounter_0="5" AnsCounter_1="6" AnsCounter_2="7"/>)";
    // After the first row, each breaks one thing: the status, the items, the end of the document,
    // a number, the kind of document, or a reference to an outside file.
    const std::tuple<int, QByteArray, bool> cases[] = {
        {200, Document(item), true},
        {404, Document(item), false},
        {200, Document(""), false},
        {200, Document(item).chopped(5), false},
        {200, Document(R"(<AnalysisItem Id="x"/>)"), false},
        {200, "<html/>", false},
        {200, R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/hostname">]>)" + Document(item + "&e;"), false},
    };
    for (const auto& [status, body, isReady] : cases) {
        Answer(status, body);
        AnalysisLoader loader({}, server.Url());
        loader.LoadXMLEvent();
        // Success and failure both log, so a new line marks the end of the load.
        ASSERT_TRUE(PumpUntil([&] { return !Logged().isEmpty(); }));
        EXPECT_EQ(loader.IsEventXMLReady, isReady) << body.toStdString();
    }
}

TEST_F(AnalysisLoaderTest, AFileWithoutItemsSparesWhatIsLoaded) {
    AnalysisLoader loader({}, server.Url());
    // The second, empty collection must leave the first one's item in place.
    for (const char* items : {R"(<AnalysisItem Id="3"/>)", ""}) {
        Answer(200, Document(items));
        loader.LoadXMLEvent();
        ASSERT_TRUE(PumpUntil([&] { return !Logged().isEmpty(); }));
        EXPECT_TRUE(loader.IsEventXMLReady);
        EXPECT_EQ(loader.AIC_Event.value().AnalysisItems.size(), 1);
    }
}

}  // namespace
}  // namespace tollivar
