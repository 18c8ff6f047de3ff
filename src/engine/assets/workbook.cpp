/*
 * Turns an ".xlsx" file, a zip of XML parts, into sheets of text cells. The reader follows the
 * links of the whole file to the workbook, loads its shared strings, and then fills one sheet
 * after another. The strings must come first, since cells refer to them by index. One budget of
 * bytes covers everything a reader unpacks and stores.
 */
#include "engine/assets/workbook.h"

#include <charconv>

#include <pugixml.hpp>

#include "engine/assets/zip_archive.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

using Node = pugi::xml_node;

// The format's own limits.
constexpr int kMaxRows = 1 << 20, kMaxColumns = 1 << 14;

// Writers choose their namespace prefixes freely.
std::string_view LocalName(std::string_view name) {
    // Without a colon, find gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.find(':') + 1);
}

std::vector<Node> Children(Node parent, std::string_view name) {
    std::vector<Node> found;
    for (const Node child : parent) {
        if (LocalName(child.name()) == name) found.push_back(child);
    }
    return found;
}

// A missing child is a null node, whose text and children are empty, so callers chain calls
// without checking.
Node Child(Node parent, std::string_view name) {
    return parent.find_child([&](Node child) { return LocalName(child.name()) == name; });
}

std::string Attribute(Node node, std::string_view name) {
    return node.find_attribute([&](pugi::xml_attribute each) { return LocalName(each.name()) == name; })
        .value();
}

// What XML cannot hold is written "_x000D_", a UTF-16 unit at a time.
constexpr size_t kEscapeLength = 7;

std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || !text.starts_with("_x") || text[6] != '_') return std::nullopt;
    unsigned unit = 0;
    // All four digits must be hexadecimal: "_x000D_" gives 13, while "_x00G0_" stays plain text.
    if (std::from_chars(&text[2], &text[6], unit, 16).ptr != &text[6]) return std::nullopt;
    return unit;
}

// Text that only looks like an escape has its underscore escaped: "_x005F_x000D_" becomes the
// literal "_x000D_", because what follows the first escape no longer starts with "_x".
std::string Unescaped(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        std::optional<char32_t> code = LeadingEscape(text);
        if (!code) {
            plain += text[0];
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(kEscapeLength);
        // Two escapes can form one surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        if (const char32_t low = LeadingEscape(text).value_or(0);
            (*code & 0xFC00) == 0xD800 && (low & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((*code & 0x3FF) << 10) + (low & 0x3FF);
            text.remove_prefix(kEscapeLength);
        }
        plain += EncodeUtf8(std::u32string(1, *code));
    }
    return plain;
}

// Plain, or in runs of different fonts. Reading aids are left out.
std::string StringOf(Node item) {
    std::string text = Child(item, "t").text().get();
    for (const Node run : Children(item, "r")) text += Child(run, "t").text().get();
    return Unescaped(text);
}

// Programs write 1.1 as 1.1000000000000001.
std::string ShortestNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text that is not a number to its very end is returned unchanged.
    return error == std::errc() && *end == '\0' ? fmt::format("{}", number) : text;
}

// "AB12" lies in column 27.
int ColumnOf(std::string_view reference) {
    int number = 0;
    for (const char letter : reference) {
        // Stopping past the limit keeps a long run of letters from overflowing, and the result is
        // still too large for Fill.
        if (letter < 'A' || letter > 'Z' || number > kMaxColumns) break;
        number = number * 26 + (letter - 'A' + 1);
    }
    return number - 1;
}

class WorkbookReader {
public:
    WorkbookReader(ZipReader& zip, size_t maxBytes) : zip_(zip), bytesLeft_(maxBytes) {}

    std::vector<Sheet> Read() {
        std::string main;
        for (const auto& [id, link] : LinksOf("")) {
            if (link.type.ends_with("/officeDocument")) main = link.part;
        }
        if (main.empty()) throw Error("It holds no workbook");

        const std::map<std::string, Link> links = LinksOf(main);
        for (const auto& [id, link] : links) {
            if (!link.type.ends_with("/sharedStrings")) continue;
            const pugi::xml_document strings = Load(link.part);
            for (const Node item : Children(strings.document_element(), "si"))
                shared_.push_back(StringOf(item));
        }

        std::vector<Sheet> sheets;
        const pugi::xml_document workbook = Load(main);
        for (const Node entry : Children(Child(workbook.document_element(), "sheets"), "sheet")) {
            Sheet& sheet = sheets.emplace_back(Sheet{Unescaped(Attribute(entry, "name"))});
            const auto link = links.find(Attribute(entry, "id"));
            if (link == links.end()) throw Error("The sheet \"{}\" has no content", sheet.name);
            // The loaded document is a temporary that lives until the end of this statement, so
            // the node stays valid throughout Fill.
            Fill(sheet, Child(Load(link->second.part).document_element(), "sheetData"));
        }
        return sheets;
    }

private:
    struct Link {
        std::string type, part;
    };

    // Both a part and a shared string can be used any number of times, so every use counts.
    void Spend(std::uint64_t bytes) {
        // Compared before subtracting, as the unsigned rest would wrap around.
        if (bytes > bytesLeft_) throw Error("It is too large");
        bytesLeft_ -= bytes;
    }

    // The parser neither expands entities nor fetches anything.
    pugi::xml_document Load(const std::string& part) {
        const std::optional<size_t> index = zip_.Find(part);
        if (!index) throw Error("{} is missing", part);
        // Charged by the announced size before unpacking; the zip reader throws when an entry
        // turns out longer.
        Spend(zip_.Entry(*index).size);
        const Bytes content = zip_.Read(*index);
        pugi::xml_document document;
        // The second flag keeps text that is nothing but spaces when it is an element's only
        // content.
        const auto parsed = document.load_buffer(content.data(), content.size(),
                                                 pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!parsed) throw Error("{}: {} at byte {}", part, parsed.description(), parsed.offset);
        return document;
    }

    // The parts that `part` refers to, by id. The empty name stands for the whole file.
    std::map<std::string, Link> LinksOf(const std::filesystem::path& part) {
        const std::filesystem::path folder = part.parent_path();
        // The links of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels", and those of the
        // whole file in "_rels/.rels".
        const pugi::xml_document list = Load(folder / "_rels" / (part.filename().string() + ".rels"));
        std::map<std::string, Link> links;
        for (const Node link : Children(list.document_element(), "Relationship")) {
            // "worksheets/sheet1.xml" is taken from the folder, while "/xl/worksheets/sheet1.xml"
            // replaces it and then loses its leading slash, as entry names have none.
            const std::string target =
                (folder / Attribute(link, "Target")).lexically_normal().relative_path();
            Spend(target.size());
            links[Attribute(link, "Id")] = {Attribute(link, "Type"), target};
        }
        return links;
    }

    // A row or cell that does not give its place follows the one before.
    void Fill(Sheet& sheet, Node data) {
        int line = 0;
        for (const Node row : Children(data, "row")) {
            const std::string number = Attribute(row, "r");
            // A number that cannot be parsed becomes 0 and is rejected below.
            line = number.empty() ? line + 1 : ParseInt(number).value_or(0);
            if (line < 1 || line > kMaxRows)
                throw Error("The sheet \"{}\" has a row \"{}\"", sheet.name, number);

            int column = -1;
            for (const Node cell : Children(row, "c")) {
                const std::string place = Attribute(cell, "r");
                column = place.empty() ? column + 1 : ColumnOf(place);
                if (column < 0 || column >= kMaxColumns) {
                    throw Error("The sheet \"{}\" has a cell \"{}\"", sheet.name, place);
                }
                std::string text = TextOf(cell);
                // The column has already moved on, so an empty cell still counts for the place of
                // the next.
                if (text.empty()) continue;
                // The string object counts too, or a great many tiny cells would cost almost
                // nothing.
                Spend(text.size() + sizeof(text));
                sheet.rows[line - 1][column] = std::move(text);
                sheet.columnCount = std::max(sheet.columnCount, column + 1);
            }
        }
    }

    std::string TextOf(Node cell) const {
        const std::string type = Attribute(cell, "t"), value = Child(cell, "v").text().get();
        if (type == "inlineStr") return StringOf(Child(cell, "is"));
        // Checked before the types below, so that a boolean cell without a value is empty and not
        // "True".
        if (value.empty()) return {};
        if (type == "s") return At(shared_, ParseInt(value).value_or(-1), "Shared strings");
        if (type == "b") return value == "0" ? "False" : "True";
        return type.empty() || type == "n" ? ShortestNumber(value) : Unescaped(value);
    }

    ZipReader& zip_;
    size_t bytesLeft_;
    std::vector<std::string> shared_;
};

}  // namespace

const std::string& Sheet::Cell(int row, int column) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kEmpty;
    const auto cells = rows.find(row);
    if (cells == rows.end()) return kEmpty;
    const auto cell = cells->second.find(column);
    return cell == cells->second.end() ? kEmpty : cell->second;
}

std::vector<Sheet> ReadWorkbook(const std::filesystem::path& path, size_t maxBytes) {
    // Opening stays outside the try, as its error already names the path.
    ZipReader zip(path);
    try {
        return WorkbookReader(zip, maxBytes).Read();
    } catch (const Error& error) {
        throw Error("{}: {}", path.string(), error.what());
    }
}

}  // namespace tarn
