// Pictures and folders for the batch page's tests, made through the bound image library.
#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // The full path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Writes a picture of the given size through the library (JPEG for ".jpg"); false when the
// library is not bound or the save failed.
bool MakeTestPicture(const std::string& path, int nWidth, int nHeight);

// Writes nBytes bytes that are no picture.
void MakeTestFile(const std::string& path, size_t nBytes);
