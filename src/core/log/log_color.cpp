/*
 * Puts a line between colour tags, taking the enumerator's number as the index into
 * ILoggerCompoent's colour table.
 */
#include "core/log/log_color.h"

#include "core/log/logger_compoent.h"
#include "engine/base/error.h"

namespace tarn {

std::string WrapInColor(std::string_view line, LogColor color) {
    return fmt::format("<color={}>{}</color>",
                       At(ILoggerCompoent::color, static_cast<int>(color), "LogColor"), line);
}

}  // namespace tarn
