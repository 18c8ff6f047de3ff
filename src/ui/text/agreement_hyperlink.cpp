/*
 * On start, colors the address lines of a label and lets the button at the same position in
 * btnList open each one.
 */
#include "ui/text/agreement_hyperlink.h"

#include "engine/base/strings.h"
#include "engine/host/links.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "ui/text/pattern.h"

namespace tarn {
namespace {

std::vector<std::string> AddressLines(std::string_view text) {
    // A match runs from http through a newline, which stays part of the stored line.
    static const Pattern kAddress("http.*\n");
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const Pattern::Match& match : kAddress.FindAll(decoded))
        lines.push_back(Utf8Slice(decoded, match[0]));
    return lines;
}

}  // namespace

// Alpha is left out: red 255, green 128 and blue 0 give FF8000.
std::string AgreementHyperlink::ColorToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

void AgreementHyperlink::OnStart() {
    Text& label = Require<Text>();
    std::string text = label.GetText();
    // Found before any tag is added, so that no tag can end up in an address.
    for (int index = 0; const std::string& line : AddressLines(text)) {
        text = ReplaceAll(text, line, fmt::format("<color=#{}>{}</color>", ColorToHex(color), line));
        // Keys count up from 0 and so match positions in btnList.
        hyperUrlDic[index++] = line;
    }
    label.SetText(text);

    for (int i = 0; i < std::ssize(btnList); ++i)
        btnList[i]->onClick.AddListener({this, [this, i] { Open(i); }});
}

void AgreementHyperlink::Open(int index) const {
    // Trim takes off the newline kept by the match; a button without an address does nothing.
    if (const auto line = hyperUrlDic.find(index); line != hyperUrlDic.end()) OpenLink(Trim(line->second));
}

}  // namespace tarn
