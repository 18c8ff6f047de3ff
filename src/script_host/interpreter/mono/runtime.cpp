#include "script_host/interpreter/mono/runtime.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/reflection.h>

#include "engine/base/error.h"
#include "script_host/interpreter/mono/call_watch.h"
#include "script_host/interpreter/mono/internal_calls.h"

extern "C" int mono_use_interpreter;

namespace tarn::mono {
namespace {

// The runtime's header has no name for the mode that only interprets.
constexpr int kInterpreterOnly = 1000;

// Before main, because changing the environment is not safe once there are other threads.
[[gnu::constructor]] void PrepareEnvironment() {
    // Under cooperative suspension the embedding calls abort when they meet an exception.
    setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
    // A native crash ends the process the usual way, without a debugger or a report file.
    setenv("MONO_DEBUG", "no-gdb-backtrace", 0);
    setenv("MONO_CRASH_NOFILE", "1", 0);
}

MonoDomain* Start() {
    mono_set_signal_chaining(true);
    mono_set_crash_chaining(true);

    mono_use_interpreter = 1;
    mono_jit_set_aot_mode(static_cast<MonoAotMode>(kInterpreterOnly));
    mono_config_parse(nullptr);
    mono_debug_init(MONO_DEBUG_FORMAT_MONO);
    MonoDomain* root = mono_jit_init_version("Tarn", "v4.0.30319");
    if (!root) throw Error("The interpreter did not start");
    NoteScriptThread();
    RegisterInternalCalls();
    return root;
}

template <class T>
size_t ReadAt(ByteView file, size_t offset) {
    if (offset + sizeof(T) > file.size()) throw Error("The assembly is truncated ({} bytes)", file.size());
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

// The runtime trusts the section table of a portable executable, and would read past a file that is cut
// short.
void RequireWholeFile(ByteView file) {
    if (!AsText(file).starts_with("MZ")) throw Error("These {} bytes are not an assembly", file.size());
    const size_t header = ReadAt<std::uint32_t>(file, 0x3c);
    const size_t sectionCount = ReadAt<std::uint16_t>(file, header + 6);
    const size_t table = header + 24 + ReadAt<std::uint16_t>(file, header + 20);
    for (size_t i = 0; i < sectionCount; ++i) {
        const size_t section = table + i * 40;
        const size_t size = ReadAt<std::uint32_t>(file, section + 16);
        if (size > 0) ReadAt<std::uint8_t>(file, ReadAt<std::uint32_t>(file, section + 20) + size - 1);
    }
}

}  // namespace

MonoDomain* StartRuntime() {
    static const std::thread::id owner = std::this_thread::get_id();
    if (std::this_thread::get_id() != owner) throw Error("The script can be called on the main thread only");
    static MonoDomain* const root = Start();
    return root;
}

MonoImage* LoadImage(ByteView assembly, ByteView symbols) {
    RequireWholeFile(assembly);
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // Left without a name, the image is not shared with another domain's of that name.
    MonoImage* image = mono_image_open_from_data_full(const_cast<char*>(AsText(assembly).data()),
                                                      assembly.size(), true, &status, false);
    MonoAssembly* loaded = nullptr;
    if (image) {
        if (!symbols.empty()) mono_debug_open_image_from_memory(image, symbols.data(), symbols.size());
        loaded = mono_assembly_load_from_full(image, "", &status, false);
        mono_image_close(image);
    }
    if (!loaded) throw Error("The interpreter rejects the assembly: {}", mono_image_strerror(status));
    if (mono_assembly_get_image(loaded) != image)
        throw Error("The domain has an assembly of that name already");
    return image;
}

MonoClass* ClassOfType(MonoObject* type) {
    MonoType* reflected =
        type ? mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(type)) : nullptr;
    return reflected ? mono_class_from_mono_type(reflected) : nullptr;
}

std::string NameOf(MonoClass* type) {
    char* text = mono_type_get_name(mono_class_get_type(type));
    std::string name = text;
    mono_free(text);
    return name;
}

}  // namespace tarn::mono
