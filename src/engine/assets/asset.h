#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

namespace tarn {

// Content that scenes share: a picture, a template, a table. Shared pointers own it, and instantiation
// never copies it.
class Asset : public Object {
public:
    // For a loaded asset, the last piece of its key.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string ToString() const override { return name_; }
    bool IsSharedByCopies() const override { return true; }

    // What "key#name" refers to, such as a sprite of an atlas; null when there is no such thing.
    virtual std::shared_ptr<Asset> FindSubAsset(std::string_view /*name*/) { return nullptr; }

    // Keeps alive the templates that its fields point into.
    void Retain(std::vector<std::shared_ptr<Asset>> dependencies) { retained_ = std::move(dependencies); }

private:
    std::string name_;
    std::vector<std::shared_ptr<Asset>> retained_;
};

// The base of the game's own settings records, each kept in a ".asset.json" file.
class DataAsset : public Asset {};

// A file as it stands.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes content) : bytes_(std::move(content)) {}

    const Bytes& GetBytes() const { return bytes_; }
    // Without a byte-order mark.
    std::string_view Text() const;

private:
    Bytes bytes_;
};

}  // namespace tarn
