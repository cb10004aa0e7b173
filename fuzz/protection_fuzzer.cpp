// Any UTF-16 text as a protection string: verified, and given to an export as the host's protection.
#include "core/byte_reader.h"
#include "support/export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zk;
    const std::u16string text = ByteReader({data, size}).ReadText(size / 2);
    VerifyPassword(u"secret", text.c_str());

    test::StreamBuilder stream;
    stream.AddBlock(u"text");
    HostSettings settings = test::MakeExportSettings();
    settings.protectionFlags = QZ_PROTECT_TEXT_IS_STRING | QZ_PROTECT_FORMS;
    settings.protectionText = text.c_str();
    test::RunExport(stream.Build(), &settings);
    return 0;
}
