/*
 * Keeps an INI file as a list of text lines and parses them anew at each lookup. Getters go
 * through FindValue, which finds the section's header line first and then the key's line below it;
 * SetString uses the same two searches and edits the list. Nothing reaches the disk until Save
 * writes the lines to a temporary file and renames it over the old one.
 */
#include "settings/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "settings/TextNumber.h"

namespace {

constexpr size_t npos = std::string::npos;

std::string_view Trim(std::string_view s) {
    const size_t nFirst = s.find_first_not_of(" \t");
    if (nFirst == npos) return {};
    const size_t nLast = s.find_last_not_of(" \t");
    return s.substr(nFirst, nLast - nFirst + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The name of a "[name]" line, or false when the line opens no section.
bool SectionName(std::string_view line, std::string_view* pName) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    // Text after the bracket is ignored, and without a closing bracket the rest of the line is the
    // name. For "[Size]" nClose is 5, so four characters are taken.
    const size_t nClose = line.find(']');
    *pName = Trim(line.substr(1, nClose == npos ? npos : nClose - 1));
    return true;
}

// Splits a "key=value" line; comments and lines without '=' hold no key.
bool KeyValue(std::string_view line, std::string_view* pKey, std::string_view* pValue) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return false;
    // Only the first '=' splits the line, so a value may itself contain '=': "a=b=c" gives key "a"
    // and value "b=c".
    const size_t nEquals = line.find('=');
    if (nEquals == npos) return false;
    *pKey = Trim(line.substr(0, nEquals));
    *pValue = Trim(line.substr(nEquals + 1));
    return true;
}

// write may take only part of the text, so the loop goes on from nDone. A call interrupted by a
// signal is repeated; any other error, or no progress, is a failure.
bool WriteAll(int fd, const std::string& text) {
    size_t nDone = 0;
    while (nDone < text.size()) {
        const ssize_t n = write(fd, text.data() + nDone, text.size() - nDone);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        nDone += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool IniFile::Load(const char* pszPath) {
    m_lines.clear();
    if (!pszPath) return false;
    std::ifstream in(pszPath, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // Trim removes only blanks and tabs, so the '\r' of a CRLF line would otherwise stay in
        // the value. Save ends its lines with '\n' alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        m_lines.push_back(std::move(line));
    }
    return true;
}

bool IniFile::Save(const char* pszPath) const {
    if (!pszPath || !*pszPath) return false;
    std::string text;
    for (const std::string& line : m_lines) text.append(line).push_back('\n');

    std::string temp = std::string(pszPath) + ".XXXXXX";
    // mkstemp overwrites the X's in temp with the name it chose, which rename and unlink then use.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat old {};
    // mkstemp creates a file only its owner can open, so the old file's permission bits are
    // carried over, or 0644 is used when there is no old file.
    const mode_t mode = stat(pszPath, &old) == 0 ? (old.st_mode & 07777) : 0644;
    // The data is flushed to disk before the rename, so that a crash does not put an incomplete
    // file in the old one's place.
    const bool bWritten = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    // Closed whether or not writing succeeded; an error reported here also stops the rename.
    const bool bClosed = close(fd) == 0;
    if (bWritten && bClosed && rename(temp.c_str(), pszPath) == 0) return true;
    unlink(temp.c_str());
    return false;
}

size_t IniFile::FindSection(std::string_view section) const {
    std::string_view name;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i], &name) && SameName(name, section)) return i;
    }
    return npos;
}

size_t IniFile::FindKey(size_t nHeader, std::string_view key) const {
    std::string_view name, value;
    for (size_t i = nHeader + 1; i < m_lines.size(); ++i) {
        // The next header ends the search, even one that repeats the section's name, so keys below
        // a repeated header are not found.
        if (SectionName(m_lines[i], &name)) break;
        if (KeyValue(m_lines[i], &name, &value) && SameName(name, key)) return i;
    }
    return npos;
}

bool IniFile::FindValue(std::string_view section, std::string_view key,
                        std::string_view* pValue) const {
    const size_t nHeader = FindSection(section);
    if (nHeader == npos) return false;
    const size_t nLine = FindKey(nHeader, key);
    if (nLine == npos) return false;
    std::string_view name;
    // The value is a view into m_lines and holds only until the lines change.
    return KeyValue(m_lines[nLine], &name, pValue);
}

int32_t IniFile::GetInt(std::string_view section, std::string_view key, int32_t nDefault) const {
    std::string_view value;
    return FindValue(section, key, &value) ? LeadingNumber(value) : nDefault;
}

void IniFile::GetString(std::string_view section, std::string_view key, const char* pszDefault,
                        char* pszBuffer, size_t nSize) const {
    if (!pszBuffer || nSize == 0) return;
    std::string_view value;
    if (!FindValue(section, key, &value)) value = pszDefault ? pszDefault : "";
    // The cut counts bytes and may fall inside a UTF-8 character.
    const size_t nCopy = std::min(value.size(), nSize - 1);
    // An empty value can be a view with a null pointer, which memcpy must not be given even for
    // zero bytes.
    if (nCopy > 0) std::memcpy(pszBuffer, value.data(), nCopy);
    pszBuffer[nCopy] = '\0';
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside the value would become a separate line in the file and be read as
    // another key or section at the next load.
    value = value.substr(0, value.find_first_of("\r\n"));
    const size_t nHeader = FindSection(section);
    if (nHeader == npos) {
        // Appended piece by piece: GCC 12 reports a false -Wrestrict for "[" + std::string.
        std::string header = "[";
        header.append(section).append("]");
        m_lines.push_back(std::move(header));
        m_lines.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    const size_t nLine = FindKey(nHeader, key);
    if (nLine != npos) {
        // Keep the key as the file spells it; only the value changes.
        std::string& line = m_lines[nLine];
        line = std::string(Trim(line.substr(0, line.find('=')))) + "=" + std::string(value);
        return;
    }
    // A new key goes after the section's last non-blank line.
    size_t nInsert = nHeader + 1;
    std::string_view name;
    for (size_t i = nHeader + 1; i < m_lines.size() && !SectionName(m_lines[i], &name); ++i) {
        // With "[A]", "x=1", "", "[B]" the new key goes to index 2, right below "x=1", and the
        // blank line still separates the sections.
        if (!Trim(m_lines[i]).empty()) nInsert = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(nInsert),
                   std::string(key) + "=" + std::string(value));
}
