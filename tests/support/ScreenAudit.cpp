#include "ScreenAudit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/GameApp.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/render/RgbaImage.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/text/LineBreaker.h"

namespace ScreenAudit {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Canvas units a block may stick out before a player sees it (anti-aliased edges, rounding).
constexpr float kSlack = 2.0f;
// How far (largest channel step) a picture's colour may wander under a text and still be the same face.
constexpr float kSameFace = 0.3f;

template <class Fn>
void ForEachObject(GameObject* object, const Fn& fn) {
    fn(object);
    for (Transform* child : object->transform()->children())
        ForEachObject(child->gameObject(), fn);
}

template <class Fn>
void ForEachRoot(GameApp& app, const Fn& fn) {
    const std::vector<GameObject*> roots = app.engine().world().roots();
    for (GameObject* root : roots)
        ForEachObject(root, fn);
}

bool Shown(const Text& text) {
    return text.enabled() && text.gameObject()->activeInHierarchy() && !text.text().empty() && text.color.a > 0.01f &&
           text.gameObject()->GetComponentInParent<Canvas>() != nullptr;
}

// The picture a text is written on: the nearest object above it with an enabled, visible image. Plain
// colour layers that fill their canvas (a panel's dimmed backdrop) do not count.
const Image* BackingPicture(const GameObject* object) {
    for (const Transform* t = object->transform()->parent(); t; t = t->parent()) {
        const Image* image = t->gameObject()->GetComponent<Image>();
        if (!image || !image->enabled() || image->color.a <= 0.01f) continue;
        if (image->sprite().empty()) continue;
        return image;
    }
    return nullptr;
}

bool Clipped(const GameObject* object) {
    for (const Transform* t = object->transform()->parent(); t; t = t->parent()) {
        const GameObject* above = t->gameObject();
        const RectMask2D* rectMask = above->GetComponent<RectMask2D>();
        const Mask* mask = above->GetComponent<Mask>();
        if ((rectMask && rectMask->enabled()) || (mask && mask->enabled())) return true;
    }
    return false;
}

bool Inside(const Rect& inner, const Rect& outer, float slackX, float slackY) {
    return inner.xMin() >= outer.xMin() - slackX && inner.xMax() <= outer.xMax() + slackX &&
           inner.yMin() >= outer.yMin() - slackY && inner.yMax() <= outer.yMax() + slackY;
}

std::string Format(const Rect& r) {
    std::ostringstream out;
    out << "[" << std::lround(r.xMin()) << ".." << std::lround(r.xMax()) << " x " << std::lround(r.yMin()) << ".."
        << std::lround(r.yMax()) << "]";
    return out.str();
}

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \n\r\t");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \n\r\t") - begin + 1);
}

// The pixels of the game's sprites, read once each.
const RgbaImage* SpritePixels(const std::string& name) {
    static std::map<std::string, std::optional<RgbaImage>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        const std::filesystem::path file =
            std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets" / "sprites" / (name + ".png");
        found = cache.emplace(name, RgbaImage::LoadPng(file)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// The colour a picture shows at a canvas point (its sprite's pixel times its tint); alpha 0 off it.
Color PictureColorAt(const Image& picture, const RgbaImage& pixels, Vector2 canvasPoint) {
    const RectTransform* rt = picture.rectTransform();
    const Rect drawn = rt->CanvasMatrix().Bounds(picture.DrawnRect(rt->rect()));
    if (drawn.width <= 0.0f || drawn.height <= 0.0f) return Color(0, 0, 0, 0);
    const float u = (canvasPoint.x - drawn.xMin()) / drawn.width;
    const float v = 1.0f - (canvasPoint.y - drawn.yMin()) / drawn.height;
    if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) return Color(0, 0, 0, 0);
    const int x = std::clamp(static_cast<int>(u * pixels.width), 0, pixels.width - 1);
    const int y = std::clamp(static_cast<int>(v * pixels.height), 0, pixels.height - 1);
    const std::uint8_t* p = &pixels.pixels[(static_cast<std::size_t>(y) * pixels.width + x) * 4];
    const Color tint = picture.color;
    return Color(p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b, p[3] / 255.0f * tint.a);
}

float ColorDistance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

float Luminance(const Color& c) {
    auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// Points across the middle of a text block where its letters lie over whatever is behind them, and
// (across) above and below its middle; pictures change colour from top to bottom (their lighting), so
// only the points along the middle tell whether the text stays on one face.
std::vector<Vector2> SamplePoints(const Rect& block, bool across) {
    std::vector<Vector2> points;
    const Vector2 c = block.center();
    for (int i = 0; i <= 8; ++i)
        points.push_back({block.xMin() + block.width * (0.02f + 0.96f * static_cast<float>(i) / 8.0f), c.y});
    if (across) {
        points.push_back({c.x, c.y + block.height * 0.3f});
        points.push_back({c.x, c.y - block.height * 0.3f});
    }
    return points;
}

// The first line of a laid-out text that starts inside a word (the word was too long for the box at any
// size the text may take, so its letters were cut apart), as "<end of the line>|<start of the next>".
std::optional<std::string> CutWord(const TextLayout& layout) {
    const std::string& plain = layout.plainText();
    std::vector<std::size_t> allowed;
    std::vector<std::size_t> inParagraph;
    for (std::size_t begin = 0; begin <= plain.size();) {
        const std::size_t end = std::min(plain.find('\n', begin), plain.size());
        allowed.push_back(begin);
        LineBreaker::SoftBreaks(plain, begin, end, inParagraph);
        allowed.insert(allowed.end(), inParagraph.begin(), inParagraph.end());
        begin = end + 1;
    }
    const std::vector<TextLine>& lines = layout.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::find(allowed.begin(), allowed.end(), lines[i].begin) != allowed.end()) continue;
        return plain.substr(lines[i - 1].begin, lines[i - 1].end - lines[i - 1].begin) + "|" +
               plain.substr(lines[i].begin, lines[i].end - lines[i].begin);
    }
    return std::nullopt;
}

}  // namespace

float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<Fault> PoorContrast(GameApp& app, float least) {
    std::vector<Fault> faults;
    ForEachRoot(app, [&](GameObject* object) {
        if (!object->activeInHierarchy()) return;
        const Text* text = object->GetComponent<Text>();
        if (!text || !Shown(*text) || !text->rectTransform()) return;
        const Image* picture = BackingPicture(object);
        const RgbaImage* pixels = picture ? SpritePixels(picture->sprite()) : nullptr;
        if (!pixels) return;
        const Rect block = text->rectTransform()->CanvasMatrix().Bounds(text->layout().blockRect());
        if (block.width <= 0.0f) return;
        const Color ink = text->color;
        // A rim thick enough to see sets the letters off from whatever is behind it.
        const Color o = text->RimColor();
        const bool rimmed = text->RimWidth() >= std::max(2.0f, text->layout().fontSize() * 0.05f) && o.a > 0.0f;
        float worst = 1e9f;
        Color behind;
        for (const Vector2& point : SamplePoints(block, true)) {
            const Color under = PictureColorAt(*picture, *pixels, point);
            if (under.a < 0.5f) continue;
            float ratio = ContrastRatio(ink, under);
            if (rimmed) {
                const Color rim(o.r * o.a + under.r * (1 - o.a), o.g * o.a + under.g * (1 - o.a),
                                o.b * o.a + under.b * (1 - o.a), 1.0f);
                ratio = std::max(ratio, ContrastRatio(ink, rim));
            }
            if (ratio < worst) {
                worst = ratio;
                behind = under;
            }
        }
        if (worst < least) {
            std::ostringstream what;
            what << "contrast " << std::round(worst * 10.0f) / 10.0f << ":1 against "
                 << PathOf(picture->gameObject()) << " (" << std::lround(behind.r * 255) << ","
                 << std::lround(behind.g * 255) << "," << std::lround(behind.b * 255) << ")";
            faults.push_back({PathOf(object), text->text(), what.str()});
        }
    });
    return faults;
}

std::string PathOf(const GameObject* object) {
    std::string path = object->name();
    for (const Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

std::vector<Fault> OverflowingTexts(GameApp& app) {
    std::vector<Fault> faults;
    ForEachRoot(app, [&](GameObject* object) {
        if (!object->activeInHierarchy()) return;
        const Text* text = object->GetComponent<Text>();
        if (!text || !Shown(*text)) return;
        const RectTransform* rt = text->rectTransform();
        if (!rt) return;
        const TextLayout& layout = text->layout();
        const Rect block = layout.blockRect();
        if (block.width <= 0.0f) return;
        // Lines are as tall as the font's ascent and descent; a short box may clip the descent of a line
        // without letters leaving it.
        const float slackY = kSlack + layout.fontSize() * 0.15f;
        if (!Inside(block, rt->rect(), kSlack, text->truncate ? 1e6f : slackY)) {
            faults.push_back({PathOf(object), text->text(),
                              "runs past its box: text " + Format(block) + " in box " + Format(rt->rect())});
            return;
        }
        if (const std::optional<std::string> cut = CutWord(layout)) {
            faults.push_back({PathOf(object), text->text(), "a word is cut across lines: \"" + *cut + "\""});
            return;
        }
        // Texts that move inside a clipping window (tickers, scroll views) are cut at its edges by design.
        if (Clipped(object)) return;
        const Image* picture = BackingPicture(object);
        if (!picture || !picture->rectTransform()) return;
        const Rect onCanvas = rt->CanvasMatrix().Bounds(block);
        const Rect pictureRect = picture->rectTransform()->CanvasRect();
        if (!Inside(onCanvas, pictureRect, kSlack, slackY)) {
            faults.push_back({PathOf(object), text->text(),
                              "runs past " + PathOf(picture->gameObject()) + ": text " + Format(onCanvas) +
                                  " on picture " + Format(pictureRect)});
            return;
        }
        // Within the picture, the letters stay on the part they start on (a card's face, not its rim).
        const RgbaImage* pixels = SpritePixels(picture->sprite());
        if (!pixels) return;
        const Color middle = PictureColorAt(*picture, *pixels, onCanvas.center());
        for (const Vector2& point : SamplePoints(onCanvas, false)) {
            const Color under = PictureColorAt(*picture, *pixels, point);
            if (under.a < 0.5f || ColorDistance(under, middle) > kSameFace) {
                faults.push_back({PathOf(object), text->text(),
                                  "runs off the face of " + PathOf(picture->gameObject()) + " at (" +
                                      std::to_string(std::lround(point.x)) + ", " +
                                      std::to_string(std::lround(point.y)) + ")"});
                return;
            }
        }
    });
    return faults;
}

Words::Words(const std::string& assetsDir) {
    const std::filesystem::path root(assetsDir);
    std::ifstream table(root / "JsonFile" / "DazoZeva_Language.json");
    for (const nlohmann::json& row : nlohmann::json::parse(table)) {
        Row r;
        for (int l = 1; l <= 6; ++l)
            r.texts.push_back(row.value("language" + std::to_string(l), std::string()));
        mRows.push_back(std::move(r));
    }
    std::ifstream sprites(root / "sprites" / "sprites.json");
    const nlohmann::json catalogue = nlohmann::json::parse(sprites);
    std::set<std::string> names;
    for (const auto& [name, info] : catalogue.items())
        names.insert(name);
    for (const std::string& name : names) {
        if (name.size() < 3 || name.compare(name.size() - 2, 2, "_0") != 0) continue;
        const std::string family = name.substr(0, name.size() - 2);
        bool all = !names.contains(family + "_6");
        for (int l = 1; l < 6 && all; ++l)
            all = names.contains(family + "_" + std::to_string(l));
        if (all) mPerLanguagePictures.push_back(family);
    }
}

// A row matches when the shown text is its English text, or has the English text's words around the
// values that fill its placeholders ("Ready in $time" shown as "Ready in 45s").
bool Words::IsEnglishOnly(const std::string& shown, int language) const {
    const std::string text = Trim(shown);
    if (text.empty()) return false;
    for (const Row& row : mRows) {
        const std::string english = Trim(row.texts[0]);
        const std::string translated = Trim(row.texts[static_cast<std::size_t>(language)]);
        if (english.empty() || english == translated) continue;
        if (text == english) return true;
        const std::size_t placeholder = english.find('$');
        if (placeholder == std::string::npos || placeholder < 4) continue;
        const std::string head = english.substr(0, placeholder);
        const std::string translatedHead = translated.substr(0, translated.find('$'));
        if (head == translatedHead) continue;
        if (text.rfind(head, 0) == 0) return true;
    }
    return false;
}

std::vector<Fault> Words::Untranslated(GameApp& app, int language) const {
    std::vector<Fault> faults;
    if (language == 0) return faults;
    ForEachRoot(app, [&](GameObject* object) {
        if (!object->activeInHierarchy()) return;
        if (const Text* text = object->GetComponent<Text>(); text && Shown(*text) && IsEnglishOnly(text->text(), language))
            faults.push_back({PathOf(object), text->text(), "still in English"});
        const Image* image = object->GetComponent<Image>();
        if (!image || !image->enabled() || image->color.a <= 0.01f) return;
        for (const std::string& family : mPerLanguagePictures) {
            const std::string& sprite = image->sprite();
            if (sprite.size() != family.size() + 2 || sprite.rfind(family + "_", 0) != 0) continue;
            if (sprite != family + "_" + std::to_string(language))
                faults.push_back({PathOf(object), sprite, "picture of words in another language"});
        }
    });
    return faults;
}

namespace {

void Steps(GameApp& app, int frames) {
    for (int i = 0; i < frames; ++i)
        app.Step(kFrame);
}

void VisitHiddenInside(GameApp& app, GameObject* parent, const std::function<void(const std::string&)>& look) {
    std::vector<Handle<GameObject>> children;
    for (Transform* child : parent->transform()->children())
        children.emplace_back(child->gameObject());
    for (const Handle<GameObject>& handle : children) {
        GameObject* child = handle.Get();
        if (!child || !child->GetComponent<RectTransform>()) continue;
        if (child->activeSelf()) {
            VisitHiddenInside(app, child, look);
            continue;
        }
        child->SetActive(true);
        // Panels fill themselves when the game opens them, as the game does.
        for (const auto& component : child->components())
            if (const Behaviour::MessageHandler* fill = component->FindMessageHandler("UpdateUI")) (*fill)("");
        Steps(app, 2);
        if (!handle) continue;
        // A panel with nothing to show hides itself again; it is looked at as it would stand.
        if (!child->activeSelf()) child->SetActive(true);
        look(PathOf(child));
        VisitHiddenInside(app, child, look);
        if (GameObject* still = handle.Get()) still->SetActive(false);
        Steps(app, 1);
    }
}

}  // namespace

void VisitEveryPanel(GameApp& app, const std::function<void(const std::string& opened)>& look) {
    look("");
    std::vector<Handle<GameObject>> canvases;
    ForEachRoot(app, [&](GameObject* object) {
        const Canvas* canvas = object->GetComponent<Canvas>();
        if (!canvas || !object->activeInHierarchy()) return;
        const Transform* parent = object->transform()->parent();
        if (!parent || !parent->gameObject()->GetComponentInParent<Canvas>()) canvases.emplace_back(object);
    });
    for (const Handle<GameObject>& canvas : canvases)
        if (GameObject* object = canvas.Get()) VisitHiddenInside(app, object, look);
}

std::string Describe(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults)
        out += "  " + f.where + " \"" + f.text + "\": " + f.fault + "\n";
    return out;
}

}  // namespace ScreenAudit
