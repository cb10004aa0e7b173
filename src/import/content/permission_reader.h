// Reads the marks of the ranges that stay editable in a protected document.
#pragma once

#include <cstdint>

namespace zk {

class HostFields;
class SaxCore;
class StoryBuilder;
class StringList;

class PermissionReader {
public:
    PermissionReader(SaxCore& sax, StoryBuilder& builder, HostFields& hostFields, StringList& editors)
        : sax_(sax), builder_(builder), hostFields_(hostFields), editors_(editors)
    {
    }

    void ReadPermStart();
    void ReadPermEnd();

private:
    std::uint32_t ReadEditor();

    SaxCore& sax_;
    StoryBuilder& builder_;
    HostFields& hostFields_;
    StringList& editors_;
};

} // namespace zk
