/*
 * Makes the temporary folder, pictures and filler files the tests work on. mkdtemp() fills in the
 * pattern's X characters in place, so the pattern itself becomes the path.
 */
#include "TestPictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ImageLib.h"

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vistrel-batch-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

bool MakeTestPicture(const std::string& path, int nWidth, int nHeight) {
    if (!LoadImageLibrary()) return false;
    ImageObject* pImage = NbImg_CreateImageObject(nWidth, nHeight, 24);
    const bool bSaved = pImage && NbImg_SaveImageObject(pImage, path.c_str(), 90);
    NbImg_DestroyImageObject(pImage);
    // Balances the load above, whether or not the save worked.
    FreeImageLibrary();
    return bSaved;
}

void MakeTestFile(const std::string& path, size_t nBytes) {
    std::ofstream(path, std::ios::binary) << std::string(nBytes, 'x');
}
