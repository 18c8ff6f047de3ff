/*
 * Collects log entries and draws them as a console window. The relay made in OnStart passes
 * entries to Add on the main thread, which files them in a list of everything and, by type, in a
 * second list. OnDebugGui draws the buttons first and then the part of the current list that Shown
 * picks. Clear and Export flush the relay before they touch the lists, so they also cover entries
 * still waiting in it.
 */
#include "tools/diagnostics/bug_log.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/color_tags.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "tools/free_memory.h"

namespace tarn {
namespace {

constexpr Rect kOpenButton{600, 10, 150, 80};
constexpr Color kReadableRed{1, 0.33f, 0.3f};  // pure red is lost on a dark ground

Color ColorOf(LogType type) {
    if (IsFailure(type)) return kReadableRed;
    if (type == LogType::Assert) return Colors::kBlack;
    return type == LogType::Warning ? Colors::kWhite : Colors::kGreen;
}

std::string_view WithoutLastLineBreaks(std::string_view text) {
    // For text made of line breaks alone the search gives npos, and npos + 1 wraps round to 0, so
    // the result is empty.
    return text.substr(0, text.find_last_not_of("\r\n") + 1);
}

}  // namespace

void BugLog::OnStart() {
    skin = BuiltinResources::Get<DebugSkin>("GUISkin");
    if (!skin) skin = std::make_shared<DebugSkin>();
    relay_.emplace([](const LogEntry&) { return true; }, [this](const LogEntry& entry) { Add(entry); });
}

void BugLog::Add(const LogEntry& entry) {
    // The reference stays valid below, because only the other lists grow while it is in use.
    const LogInfo& info =
        m_logEntries.emplace_back(LogInfo{entry.type, entry.message + "\n" + entry.stackTrace});
    // An assert matches none of these tests, so it shows in the full list but under no filter.
    if (entry.type == LogType::Log) m_logLog.push_back(info);
    if (entry.type == LogType::Warning) m_logWarning.push_back(info);
    if (IsFailure(entry.type)) {
        m_logError.push_back(info);
        // An error can open the window but never closes one that is already open.
        m_IsVisible |= isAutoOpen;
    }
}

std::span<const BugLog::LogInfo> BugLog::Shown() const {
    // With 700 entries and a maxCount of 500, entries 200 to 699 are shown. A negative maxCount
    // counts as 0; converted to size_t as it is, it would become huge and show the whole list.
    return std::span(*curLog).last(std::min<size_t>(curLog->size(), std::max(maxCount, 0)));
}

void BugLog::OnDebugGui() {
    if (!skin) return;  // it was added in this frame, and has yet to start
    skin->button.fontSize = skin->textArea.fontSize = fontSize;
    if (m_IsVisible) {
        m_WindowRect = DebugGui::Window(0, m_WindowRect, "Console", *skin, [this] {
            DrawButtons();
            DebugGui::ScrollArea(*skin, [this] { DrawEntries(); });
        });
    }
    if (DebugGui::Button(kOpenButton, "打开日志", *skin)) m_IsVisible = true;
}

void BugLog::DrawButtons() {
    constexpr Vector2 kNarrow{200, 100}, kWide{250, 100};
    // The two vectors run in step, so the index of the clicked button also finds its action.
    std::vector<DebugGui::RowButton> buttons;
    std::vector<Action> actions;
    const auto add = [&](std::string label, Vector2 maxSize, Action action) {
        buttons.push_back({std::move(label), maxSize});
        actions.push_back(std::move(action));
    };
    add("清空", kNarrow, [this] { Clear(); });
    add("关闭", kNarrow, [this] { m_IsVisible = false; });
    add(fmt::format("自动打开：{}", isAutoOpen ? "True" : "False"), kWide,
        [this] { isAutoOpen = !isAutoOpen; });
    add("日志", kNarrow, [this] { Filter(m_logLog); });
    add("警告", kNarrow, [this] { Filter(m_logWarning); });
    add("错误", kNarrow, [this] { Filter(m_logError); });
    add("导出日志", kNarrow, [this] { Export(); });
    add("释放_GC", kWide, &CollectGarbage);
    add("释放_AB", kWide, &BuiltinResources::ReleaseUnused);
    if (const std::optional<size_t> clicked = DebugGui::ButtonRow(buttons, *skin)) Guarded(actions[*clicked]);
}

// The colour tells the type here, so the logger's own colours are left out.
void BugLog::DrawEntries() const {
    for (const LogInfo& info : Shown()) {
        DebugGui::Paragraph(WithoutColorTags(WithoutLastLineBreaks(info.desc)), skin->textArea.fontSize,
                            ColorOf(info.type));
    }
}

void BugLog::Clear() {
    // Without this, entries logged before the click could still arrive in a later frame and fill
    // the emptied lists again.
    relay_->Flush();
    for (Entries* list : {&m_logEntries, &m_logLog, &m_logWarning, &m_logError}) list->clear();
}

void BugLog::Export() {
    relay_->Flush();
    // The UTF-8 byte order mark. With no entries it is all that the file holds.
    std::string text = "\xEF\xBB\xBF";
    // A stack trace ends without a line break, which the next entry would run into.
    for (const LogInfo& info : m_logEntries) {
        text += info.desc;
        if (!text.ends_with('\n')) text += '\n';
    }
    // The name goes down to the minute, so two exports within one minute use the same path.
    Files::Save(
        fmt::format("{}/Log_{}.txt", App().persistentDataPath, DateTime::Now().Format("yyyyMMddHHmm")),
        WithoutLastLineBreaks(text));
}

}  // namespace tarn
