/*
 * Gives native code its way into one script domain, which is opened on first use. Operations that
 * need the domain begin with an Entry around Started(), and only then touch domain_. The
 * destructor and ProxyCount do not open it, so an unused ScriptDomain costs no interpreter start.
 */
#include "script_host/interpreter/script_domain.h"

#include <mono/metadata/class.h>

#include "engine/base/files.h"
#include "engine/base/services.h"
#include "engine/reflect/value_objects.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"

namespace tarn {

// The link leads to the running executable, so /opt/app/run gives /opt/app/Tarn.dll, whatever the
// working directory is.
std::filesystem::path InterpreterSettings::DefaultProxyAssembly() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("Tarn.dll");
}

ScriptDomain::~ScriptDomain() {
    if (domain_) domain_->Close();
}

// If reading or opening fails, domain_ stays null and the next call tries again.
mono::Domain& ScriptDomain::Started() {
    if (!domain_)
        domain_ = mono::Domain::Open(Files::ReadBytes(Service<InterpreterSettings>().proxyAssembly));
    return *domain_;
}

void ScriptDomain::LoadAssembly(ByteView assembly, ByteView symbols) {
    const mono::Entry entry(Started());
    domain_->Load(assembly, symbols);
}

void ScriptDomain::RegisterBindings() {
    const mono::Entry entry(Started());
    domain_->manifest.ResolveMembers();
}

void ScriptDomain::RegisterCrossBindingAdaptor(std::shared_ptr<const CrossBindingAdaptor> adaptor) {
    const mono::Entry entry(Started());
    // ToNative takes the first adaptor that fits, so of two related bases the more derived has to
    // be registered first to be used at all.
    MonoClass* base = domain_->manifest.ClassOf({TypeKind::Object, &adaptor->NativeBaseType()});
    if (!base) throw Error("The script has no form of {}", ReadableName(adaptor->NativeBaseType()));
    domain_->adaptors.emplace_back(base, std::move(adaptor));
}

ScriptType ScriptDomain::GetType(std::string_view fullName) {
    const mono::Entry entry(Started());
    // "Game.Ui.Menu" splits into "Game.Ui" and "Menu". Without a dot the namespace is empty, and
    // npos + 1 wraps to 0, so the whole text is the name.
    const size_t dot = fullName.rfind('.');
    const std::string space(fullName.substr(0, dot == fullName.npos ? 0 : dot));
    const std::string name(fullName.substr(dot + 1));
    for (MonoImage* image : domain_->Images()) {
        if (MonoClass* type = mono_class_from_name(image, space.c_str(), name.c_str()))
            return {domain_, type};
    }
    throw Error("The script has no type {}", fullName);
}

std::shared_ptr<ListValue> ScriptDomain::LoadedTypes() {
    const mono::Entry entry(Started());
    return mono::ToNative(*domain_, domain_->CallHelper("LoadedTypes", {})).GetShared<ListValue>();
}

void ScriptDomain::CollectGarbage() {
    const mono::Entry entry(Started());
    domain_->CallHelper("CollectGarbage", {});
    // Finalizers only queue their records, on another thread; the objects are let go of here.
    // Proxies not finalized by now wait for a later release.
    domain_->proxies.ReleaseCollected();
}

size_t ScriptDomain::ProxyCount() const {
    return domain_ ? domain_->proxies.Count() : 0;
}

}  // namespace tarn
