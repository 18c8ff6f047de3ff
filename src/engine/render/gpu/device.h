#pragma once

#include <string_view>

namespace tarn {

// The run's OpenGL ES context. Reach it with OpenDevice().
class Device {
public:
    ~Device() { Close(); }

    // Differs for every context of the process, and is 0 while none is open.
    static int Serial();

    // Opens a context without a display, unless one is open already. An error when the machine has none.
    void Open();
    // Takes the context that is current on this thread, which the caller keeps until the device has closed.
    void Adopt();
    void Close();

    bool FiltersFloats() const { return filtersFloats_; }
    // Groups the commands between the two under a name, for a graphics debugger.
    void PushGroup(std::string_view name);
    void PopGroup();

    long long drawCalls = 0;

private:
    void Begin();

    void *display_ = nullptr, *context_ = nullptr;  // only of a context of its own
    bool filtersFloats_ = false, hasGroups_ = false;
};

Device& OpenDevice();

}  // namespace tarn
