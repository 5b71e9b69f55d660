// An INI file in memory, read and written as the Windows profile functions do: "[Section]" lines
// open sections, "key=value" lines give values, section and key names match without regard to
// letter case, names and values are trimmed of surrounding blanks, and the first occurrence of a
// section or key wins. Setting a key replaces its value in place; every other line (other keys
// and sections, comments, unknown lines) is written back as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    // Reads the file; false, leaving the content empty, when it cannot be read.
    bool Load(const char* pszPath);
    // Replaces the file atomically: a temporary file in the same folder renamed over it. A failure
    // leaves the old file and no temporary one.
    bool Save(const char* pszPath) const;

    // The key's value read by LeadingNumber (TextNumber.h), or nDefault when the key is missing.
    // An empty value is a value: 0.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t nDefault) const;
    // Copies the key's value, or pszDefault when it is missing, into pszBuffer, cut to nSize - 1
    // bytes and terminated.
    void GetString(std::string_view section, std::string_view key, const char* pszDefault,
                   char* pszBuffer, size_t nSize) const;
    // Sets the key, adding the section and the key when missing. A value is one line: it is cut
    // at its first line break.
    void SetString(std::string_view section, std::string_view key, std::string_view value);

private:
    // Index of the section's header line, or npos.
    size_t FindSection(std::string_view section) const;
    // Index of the key's line within the section starting after nHeader, or npos.
    size_t FindKey(size_t nHeader, std::string_view key) const;
    bool FindValue(std::string_view section, std::string_view key, std::string_view* pValue) const;

    std::vector<std::string> m_lines;
};
