// The two streams of an embedded object's storage that OLE itself keeps: its class names and its cached pictures.
#pragma once

#include "platform/compound_file.h"

#include <string_view>

namespace zk::platform {

inline constexpr std::string_view kClassStream = "\001CompObj";
inline constexpr std::string_view kPresentationStreamPrefix = "\002OlePres";
inline constexpr std::string_view kFirstPresentationStream = "\002OlePres000";

/// The program id in a class stream; empty when it has none.
std::u16string ReadProgId(ByteSpan stream);

/// Takes the picture of a presentation stream, if it shows the content and `facts` has none of its format yet.
void ReadPresentationStream(ByteSpan stream, StorageFacts& facts);

ByteBlock MakePresentationStream(const Presentation& presentation);

} // namespace zk::platform
