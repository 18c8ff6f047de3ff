#pragma once

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace tarn {

class TypeInfo;
struct TypeRef;

// Makes new inputs out of old ones. The same seed makes the same changes.
class Mutator {
public:
    // `words` mean something to the reader. They, and pieces of the `seeds`, are put into inputs.
    Mutator(unsigned seed, std::vector<std::string> seeds, std::vector<std::string> words)
        : random_(seed), seeds_(std::move(seeds)), words_(std::move(words)) {}

    void Reseed(unsigned seed) { random_.seed(seed); }

    // A few changes that know no format.
    std::string ChangeBytes(std::string input);
    // The same, but half of the time nothing moves, so that the offsets in a binary file stay right.
    std::string ChangeInPlace(std::string input);
    // Mostly changes that leave JSON well-formed, so that they get past the parser.
    std::string ChangeJson(const std::string& input);
    // Those for scenes, templates and data assets, which also get described components and fields.
    std::string ChangeContent(const std::string& input);

    size_t Below(size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    bool OneIn(size_t count) { return Below(count) == 0; }
    // The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        if (std::empty(list)) throw std::logic_error("The mutator was given nothing to pick from");
        return std::data(list)[Below(std::size(list))];
    }

private:
    void ChangeOnce(std::string& input);
    void ChangeNode(Json& root);
    void AddFields(Json& root);
    Json Number();
    Json Word();
    Json Fields(const TypeInfo& type, int depth);
    Json ValueOf(const TypeRef& type, int depth);

    std::mt19937 random_;
    std::vector<std::string> seeds_, words_;
};

}  // namespace tarn
