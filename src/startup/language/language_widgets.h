#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "startup/language/languages.h"

// Components that apply the player's language to their object when it wakes. Each takes its text or image
// from its own object unless the scene names another.
namespace tarn {

class Image;
class SpriteAtlas;
class Text;

// Shows a text by its id: the script's in play, and the developer table's in a preview.
class LanguageText final : public Component {
public:
    void UpdateText();
    // Without updating.
    void UpdateLanguageId(int id) { _languageId = id; }

    Ref<Text> _text;
    ParseUtility::ELanguage _language = ParseUtility::ELanguage::CHS;  // of the preview
    int _languageId = -1;
    std::vector<int> languageSize;  // the font size by language; 0 keeps the size

private:
    void OnWake() override { UpdateText(); }
    void OnFieldsLoaded() override;
    void Show(const std::string& text, int language);
};

// Shows the sprite "<icon>_<language>" of an atlas, unless other code has set an unrelated one.
class ImageText final : public Component {
public:
    void UpdateText();
    // Without updating.
    void InitImage(std::string atlasName, std::string iconName);
    const std::string& Icon() const { return icon; }
    const std::string& Atlas() const { return atlas; }

    Ref<Image> img;
    std::string atlas, icon;
    // Scenes may set these two; nothing reads them.
    std::shared_ptr<SpriteAtlas> sa;
    ParseUtility::ELanguage _language = ParseUtility::ELanguage::CHS;

private:
    void OnWake() override { UpdateText(); }
};

// Gives a text one of the loaded fonts. Before they are loaded it keeps its own.
class FontLoader final : public Component {
public:
    void UpdateLanguage();
    // Without updating.
    void SetType(FontType fontType) { type = fontType; }

    Ref<Text> text;
    FontType type = FontType::Type_1;
    ParseUtility::ELanguage _language = ParseUtility::ELanguage::CHS;  // unread

private:
    void OnWake() override { UpdateLanguage(); }
};

// Leaves only the child named after the language active.
class LoadObjByLanguage final : public Component {
public:
    std::vector<Ref<SceneObject>> list;  // unread

private:
    void OnWake() override;
};

}  // namespace tarn
