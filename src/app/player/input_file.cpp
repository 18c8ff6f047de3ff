/*
 * Turns the text of an input file into steps that are fully checked before the first one is
 * played. The first word of a line picks the kind, and the rest becomes the argument, from which
 * numbers or a key chord are read where the kind calls for them. The helpers throw without saying
 * where; ParseInputFile catches that and adds the line.
 */
#include "app/player/input_file.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/input/made_up_input.h"

namespace tarn {
namespace {

using Kind = InputStep::Kind;

// The words must stand in the order of Kind's enumerators, because the position found is cast to
// the enum: "click" is at index 2, which is Kind::Click.
Kind KindNamed(std::string_view word) {
    static constexpr std::string_view kWords[] = {"wait", "until", "click", "rightclick", "key", "type",
                                                  "drag", "pinch", "wheel", "screenshot", "quit"};
    const auto found = std::ranges::find(kWords, word);
    if (found == std::end(kWords)) throw Error("There is no step \"{}\"", word);
    return static_cast<Kind>(found - kWords);
}

std::vector<float> ParseNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, " ")) {
        // Two spaces in a row leave an empty piece between them, which does not count as a number.
        if (word.empty()) continue;
        const std::optional<float> number = ParseFloat(word);
        // NaN has to be stopped here, since it would slip through a later test such as `<= 0`,
        // which is false for it.
        if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not a number", word);
        numbers.push_back(*number);
    }
    if (numbers.size() != count) throw Error("Expected {} number(s)", count);
    return numbers;
}

InputStep ParseStep(std::string_view line, int lineNumber) {
    // Without a space, find gives npos and the whole line is the word, as in "quit". The argument
    // is then empty.
    const std::string_view word = line.substr(0, line.find(' '));
    InputStep step{KindNamed(word), lineNumber, std::string(line),
                   std::string(Trim(line.substr(word.size())))};
    if (step.argument.empty() && step.kind != Kind::Quit) throw Error("\"{}\" needs an argument", word);
    if (step.kind == Kind::Wait) step.numbers = ParseNumbers(step.argument, 1);
    if (step.kind == Kind::Drag) step.numbers = ParseNumbers(step.argument, 4);
    if (step.kind == Kind::Pinch) {
        step.numbers = ParseNumbers(step.argument, 3);
        if (step.numbers[2] <= 0) throw Error("A pinch's scale must be above 0");
    }
    if (step.kind == Kind::Wheel) {
        step.numbers = ParseNumbers(step.argument, 1);
        const float steps = step.numbers[0];
        // 2.5 differs from its truncated value 2 and is refused. What passes fits an int exactly,
        // which playback relies on when it casts.
        if (steps == 0 || steps != std::trunc(steps) || std::abs(steps) > 1000)
            throw Error("The wheel turns by a whole number of notches, 1 to 1000 either way");
    }
    if (step.kind == Kind::Key) step.chord = MadeUpInput::ParseChord(step.argument);
    return step;
}

}  // namespace

std::vector<InputStep> ParseInputFile(std::string_view text) {
    std::vector<InputStep> steps;
    int lineNumber = 0;
    for (const std::string& line : SplitLines(text)) {
        // Counted before blank lines and remarks are skipped, so that the number matches the file.
        ++lineNumber;
        if (IsBlank(line) || Trim(line).starts_with('#')) continue;
        try {
            steps.push_back(ParseStep(Trim(line), lineNumber));
        } catch (const Error& error) {
            throw Error("Line {} of the input file: {}", lineNumber, error.what());
        }
    }
    return steps;
}

}  // namespace tarn
