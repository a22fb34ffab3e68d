/*
 * Checks that LanguageImage shows the sprite of the current language, follows a language change
 * and scales down wide pictures. Most tests replace the two callbacks of the image: one looks up
 * sprite sizes in a map, the other records what would be shown, so no sprite files are needed. A
 * new picture appears with the next engine step, while a language change redraws the existing ones
 * before ChangeLanguage returns. The last test keeps the callbacks as they are and goes through a
 * real Image widget with files on disk.
 */
#include "ui/LanguageImage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LanguageTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

struct SizeCase {
    Vector2 natural;
    Vector2 shown;
};

class ShownSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ShownSize, OnlyPicturesWiderThan1000AreScaledKeepingProportions) {
    const Vector2 shown = LanguageImage::ShownSize(GetParam().natural);
    EXPECT_FLOAT_EQ(shown.x, GetParam().shown.x);
    EXPECT_FLOAT_EQ(shown.y, GetParam().shown.y);
}

// The factor is 1000 divided by the width: 1250 x 80 gives 0.8 and so 1000 x 64. A width of
// exactly 1000 stays as it is, height alone never triggers scaling, and an empty size must come
// back as zero.
INSTANTIATE_TEST_SUITE_P(Sizes, ShownSize,
                         ::testing::Values(SizeCase{{640, 200}, {640, 200}},
                                           SizeCase{{1000, 300}, {1000, 300}},
                                           SizeCase{{2000, 400}, {1000, 200}},
                                           SizeCase{{1001, 1001}, {1000, 1000}},
                                           SizeCase{{1250, 80}, {1000, 64}}, SizeCase{{0, 0}, {0, 0}}));

// Pictures whose sprites have known sizes; the picture target records what it was asked to show.
class LanguageImageTest : public LanguageTestContext {
protected:
    LanguageImageTest() {
        // The list is static and outlives a single test, so entries left by an earlier one would
        // be counted and reached by a language change.
        LanguageImage::imageObjList.clear();
        // With an empty store and no locale set, each test starts in English.
        LanguageCtrl::Init();
    }

    LanguageImage* AddImage(const std::string& name, nlohmann::json sprites) {
        LanguageImage* image = GameObject::Create(name)->AddComponent<LanguageImage>();
        image->Read(ComponentData(nlohmann::json{{"sprArray", std::move(sprites)}}));
        // A name missing from the map gives no size, which stands for a sprite that cannot be
        // found.
        image->image.naturalSize = [this](const std::string& sprite) -> std::optional<Vector2> {
            auto it = sizes.find(sprite);
            return it == sizes.end() ? std::nullopt : std::optional<Vector2>(it->second);
        };
        // The name is captured by value because the callback runs in a later step, after this
        // parameter is gone.
        image->image.show = [this, name](const std::string& sprite, Vector2 size) {
            shown[name] = {sprite, size};
        };
        return image;
    }

    // Position equals language number: German is 1 and gives "title_de", Thai is 5 and gives
    // "title_th".
    static nlohmann::json SixTitles() {
        return {"title_en", "title_de", "title_fr", "title_es", "title_pt", "title_th"};
    }

    std::map<std::string, Vector2> sizes = {{"title_en", {800, 200}}, {"title_de", {1200, 300}},
                                            {"title_fr", {900, 200}}, {"title_es", {900, 200}},
                                            {"title_pt", {900, 200}}, {"title_th", {2000, 500}}};
    std::map<std::string, std::pair<std::string, Vector2>> shown;
};

TEST_F(LanguageImageTest, StartShowsTheCurrentLanguagesPictureAtItsSize) {
    AddImage("Title", SixTitles());
    Step();
    EXPECT_EQ(shown["Title"].first, "title_en");
    EXPECT_EQ(shown["Title"].second, Vector2(800, 200));
}

TEST_F(LanguageImageTest, SwitchingToThaiChangesEveryPictureAtOnce) {
    AddImage("Title", SixTitles());
    AddImage("Banner", SixTitles());
    Step();
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    // No step in between: the change itself must have redrawn both pictures.
    EXPECT_EQ(shown["Title"].first, "title_th");
    EXPECT_EQ(shown["Banner"].first, "title_th");
    // The Thai title is 2000 x 500, so it is halved to fit the width of 1000.
    EXPECT_EQ(shown["Banner"].second, Vector2(1000, 250));

    AddImage("Later", SixTitles());
    Step();
    EXPECT_EQ(shown["Later"].first, "title_th");
}

TEST_F(LanguageImageTest, DestroyedPicturesAreDropped) {
    LanguageImage* gone = AddImage("Gone", SixTitles());
    AddImage("Kept", SixTitles());
    Step();
    Object::Destroy(gone->gameObject());
    Step();
    // Forgets what the first step showed, so only the redraw in German counts.
    shown.clear();
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::German));
    // Uses count because operator[] would insert the missing entry.
    EXPECT_EQ(shown.count("Gone"), 0u);
    EXPECT_EQ(shown["Kept"].first, "title_de");
    EXPECT_EQ(LanguageImage::imageObjList.size(), 1u);
}

TEST_F(LanguageImageTest, StoredValueOutsideTheLanguagesShowsTheEnglishPicture) {
    PrefsStore::SetInt("player_language", 8);
    // The constructor has already run Init with an empty store; a second one is needed to pick up
    // the 8.
    LanguageCtrl::Init();
    AddImage("Title", SixTitles());
    Step();
    EXPECT_EQ(shown["Title"].first, "title_en");
}

TEST_F(LanguageImageTest, SceneErrorsAreLoggedAndShowNothing) {
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::French));
    // French is language 2. "Short" has no entry at that position, "Unknown" has one there without
    // a known size, and "Bare" has no callback to show its picture. Each must be logged, and none
    // may stop the others from being handled.
    AddImage("Short", {"title_en"});
    AddImage("Unknown", {"a", "b", "missing_fr", "d", "e", "f"});
    LanguageImage* bare = AddImage("Bare", SixTitles());
    bare->image.show = nullptr;
    Step();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Logged(Debug::Level::Error, "Short has no picture for language 2"));
    EXPECT_TRUE(Logged(Debug::Level::Error, "missing_fr"));
    EXPECT_TRUE(Logged(Debug::Level::Error, "Bare has ERROR"));
}

// In a scene the picture goes to the image widget on the same object, at the size the sprite file has.
TEST_F(LanguageImageTest, APictureOnAnImageWidgetShowsThroughIt) {
    // The engine's assets root is the test's temporary folder, so the sprite files have to be
    // copied in before a step looks for them.
    std::filesystem::create_directories(assetsDir / "sprites");
    for (const char* sprite : {"coin_icon", "wide_banner"}) {
        std::filesystem::copy_file(std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "widgets" / "sprites" /
                                       (std::string(sprite) + ".png"),
                                   assetsDir / "sprites" / (std::string(sprite) + ".png"));
    }
    GameObject* title = GameObject::Create("Title");
    title->AddComponent<RectTransform>();
    Image* widget = title->AddComponent<Image>();
    LanguageImage* image = title->AddComponent<LanguageImage>();
    // Only the Thai entry differs, so a new sprite after the change proves that position 5 was
    // used.
    image->Read(ComponentData(nlohmann::json{
        {"sprArray", {"coin_icon", "coin_icon", "coin_icon", "coin_icon", "coin_icon", "wide_banner"}}}));
    Step();
    EXPECT_EQ(widget->sprite(), "coin_icon");
    EXPECT_EQ(title->GetComponent<RectTransform>()->sizeDelta, Vector2(64, 64));

    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    EXPECT_EQ(widget->sprite(), "wide_banner");
    // Both sprites are narrower than 1000, so the rectangle takes the file's own size.
    EXPECT_EQ(title->GetComponent<RectTransform>()->sizeDelta, Vector2(200, 50));
}

}  // namespace
