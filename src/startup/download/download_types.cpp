/*
 * Describes the download, text request and unzip types to the reflection registry. The names are
 * plain strings with dots for namespaces, independent of the C++ names.
 */
#include "startup/download/download_types.h"

#include "engine/reflect/describe.h"
#include "startup/download/download_component.h"
#include "startup/download/download_file.h"
#include "startup/files/http_web_request.h"
#include "startup/unzip/download_and_unzip.h"
#include "startup/unzip/ungzip.h"

namespace tarn {

void DescribeDownloadTypes(TypeRegistry& types) {
    using namespace DownLoad;

    types.Describe<DownLoadComponent, Component>("DownLoad.DownLoadComponent")
        .Field("_downLoadHelperCount", &DownLoadComponent::_downLoadHelperCount)
        .Field("_timeOut", &DownLoadComponent::_timeOut)
        .Method(
            "RequestUrl",
            [](DownLoadComponent& pool, const std::string& url, ActionOf<Value> successCallback) {
                // The lambda settles which overload of RequestUrl is meant, the one without a
                // failure callback. A caller through reflection therefore gets no call when the
                // request fails.
                pool.RequestUrl(url, std::move(successCallback));
            },
            kBound);
    types.Describe<DownAgentHelper, Component>("DownLoad.DownAgentHelper");
    // Described by name and base alone; its methods cannot be called through this entry.
    types.Describe<DownLoadFile, Component>("DownLoad.DownLoadFile");

    types.DescribeStatic("IHttpWebRequest")
        .StaticMethod("Request_GetText", &IHttpWebRequest::Request_GetText, kBound);

    types.Describe<UNGZIP, Component>("UNGZIP");
    types.Describe<hdq::down::CoroutineTools, Component>("hdq.down.CoroutineTools");
}

}  // namespace tarn
