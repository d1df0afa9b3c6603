#pragma once
// The archive's messages to the user, in code page 1251.
#include <string>
#include <string_view>

namespace remont {

const std::string& BadSignatureText();
const std::string& ArchiveInitFailedText();
// The name as the caller wrote it (a file on disk as the system names it), on a line of
// its own.
std::string NotFoundText(std::string_view name);
// A resource that is there but is no picture the decoder can read: its words and the name.
std::string DamagedPictureText(std::string_view name, std::string_view error);

}  // namespace remont
