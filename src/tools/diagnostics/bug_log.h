#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/application.h"
#include "engine/debug_gui/debug_gui.h"
#include "tools/diagnostics/log_relay.h"

namespace tarn {

// The in-game log console. It keeps every entry from its start on; only drawing is limited.
class BugLog final : public DebugGuiComponent {
public:
    struct LogInfo {
        LogType type;
        std::string desc;  // the message, a line feed and the stack trace
    };

    // The last `maxCount` of the chosen list, oldest first.
    std::span<const LogInfo> Shown() const;

    bool m_IsVisible = false;
    bool isAutoOpen = false;  // an error opens the window
    int fontSize = 30;
    int maxCount = 500;

private:
    using Entries = std::vector<LogInfo>;

    void OnStart() override;
    void OnDestroy() override { relay_.reset(); }
    void OnDebugGui() override;

    void Add(const LogEntry& entry);
    void DrawButtons();
    void DrawEntries() const;
    void Clear();
    void Filter(const Entries& list) { curLog = curLog == &list ? &m_logEntries : &list; }
    void Export();

    Entries m_logEntries, m_logLog, m_logWarning, m_logError;
    const Entries* curLog = &m_logEntries;
    Rect m_WindowRect{100, 100, Screen().width - 200.0f, Screen().height - 200.0f};
    std::shared_ptr<DebugSkin> skin;
    std::optional<LogRelay> relay_;
};

}  // namespace tarn
