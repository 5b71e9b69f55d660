/*
 * Makes the files that tests feed to the program and reads results back from disk. Pictures come
 * about in two ways: through the image library's NbImg calls, from an image object or a block of
 * pixels in memory, and as BMP bytes put together by hand. MakePicture and MakeNoisePicture take
 * and release their own reference to the library, whereas the other picture helpers that call it
 * leave loading to the caller. Pixels are read back by drawing a file onto a Surface, alpha by
 * converting the file to a BMP and picking out bytes.
 */
#include "TestFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "library/ImageLib.h"

TempFolder::TempFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer, and pattern
    // holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/vistrel-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Takes the errors of opening the walk and of the removal, which would otherwise be thrown out
    // of a destructor.
    std::error_code error;
    // Read-only folders made by a test are opened again so that they can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, error)) {
        // The walk enters a folder only on its next step, so the mode is changed before the folder
        // has to be opened.
        if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
    }
    std::filesystem::remove_all(m_path, error);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    // Waits for the command to end; its exit status is dropped, so a failing command just gives
    // what it printed.
    pclose(pipe);
    return out;
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

bool MakePicture(const std::string& path, int32_t nWidth, int32_t nHeight, int32_t nBits) {
    if (!LoadImageLibrary()) return false;
    ImageObject* pImage = NbImg_CreateImageObject(nWidth, nHeight, nBits);
    const bool bSaved = pImage && NbImg_SaveImageObject(pImage, path.c_str(), 90);
    NbImg_DestroyImageObject(pImage);
    FreeImageLibrary();
    return bSaved;
}

bool MakeNoisePicture(const std::string& path, int32_t nWidth, int32_t nHeight) {
    std::vector<uint8_t> pixels(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * 4);
    // The fixed seed gives the same bytes, and so the same picture, on each run.
    std::minstd_rand random(7);
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(random());
    NbDC dc{pixels.data(), nWidth, nHeight, nWidth * 4, 32, NB_COLORONCOLOR};
    if (!LoadImageLibrary()) return false;
    const bool bSaved = NbImg_CaptureDCToJPEG(&dc, 0, 0, nWidth, nHeight, path.c_str(), 100);
    FreeImageLibrary();
    return bSaved;
}

std::pair<int32_t, int32_t> PictureSize(const std::string& path) {
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageSize(path.c_str(), size)) return {0, 0};
    return {size[0], size[1]};
}

namespace {

// A block of 4-byte pixels with the NbDC that describes it to the library; rows follow each other
// without gaps and start out zeroed, which is black. pixels must stay declared before dc, because
// dc takes its address while being built.
struct Surface {
    Surface(int32_t nWidth, int32_t nHeight)
        : pixels(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * 4),
          dc{pixels.data(), nWidth, nHeight, nWidth * 4, 32, NB_COLORONCOLOR} {}
    Colour At(int32_t x, int32_t y) const {
        // In a surface 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The position is
        // not checked here.
        const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * dc.nWidth + x) * 4;
        return {p[0], p[1], p[2]};
    }
    std::vector<uint8_t> pixels;
    NbDC dc;
};

}  // namespace

bool MakePictureOf(const std::string& path, int32_t nWidth, int32_t nHeight,
                   const std::function<Colour(int32_t x, int32_t y)>& colourAt) {
    Surface surface(nWidth, nHeight);
    for (int32_t y = 0; y < nHeight; ++y) {
        for (int32_t x = 0; x < nWidth; ++x) {
            const Colour c = colourAt(x, y);
            uint8_t* p = surface.pixels.data() + (static_cast<size_t>(y) * nWidth + x) * 4;
            p[0] = static_cast<uint8_t>(c.nBlue);
            p[1] = static_cast<uint8_t>(c.nGreen);
            p[2] = static_cast<uint8_t>(c.nRed);
        }
    }
    return NbImg_CaptureDCToJPEG(&surface.dc, 0, 0, nWidth, nHeight, path.c_str(), 95) != 0;
}

bool MakeTwoColourPicture(const std::string& path, int32_t nWidth, int32_t nHeight) {
    return MakePictureOf(path, nWidth, nHeight,
                         [nWidth](int32_t x, int32_t) { return x < nWidth / 2 ? kRed : kBlue; });
}

Colour PixelOf(const std::string& path, int32_t x, int32_t y) {
    const auto [nWidth, nHeight] = PictureSize(path);
    // An unreadable file has size {0, 0}, so this test catches it as well as a position beyond the
    // picture.
    if (x >= nWidth || y >= nHeight) return {0, 0, 0};
    Surface surface(nWidth, nHeight);
    if (!NbImg_DrawImageOnDC(path.c_str(), &surface.dc, 0, 0)) return {0, 0, 0};
    return surface.At(x, y);
}

bool Near(const Colour& a, const Colour& b) {
    // The limit is exclusive and holds per channel: a difference of 39 passes, 40 does not.
    return std::abs(a.nBlue - b.nBlue) < 40 && std::abs(a.nGreen - b.nGreen) < 40 &&
           std::abs(a.nRed - b.nRed) < 40;
}

namespace {

void PutLittleEndian(std::string& out, uint32_t nValue, int nBytes) {
    for (int i = 0; i < nBytes; ++i) out.push_back(static_cast<char>((nValue >> (8 * i)) & 0xff));
}

}  // namespace

namespace {

// The file and info headers of a bottom-up BI_RGB bitmap with nColours palette entries.
std::string BmpHeaders(uint32_t nWidth, uint32_t nHeight, int nBits, uint32_t nColours) {
    // Rows are padded to a multiple of four bytes: 16 pixels of 1 bit take 2 bytes, stored as 4.
    const uint32_t nRowBytes = (nWidth * static_cast<uint32_t>(nBits) / 8 + 3) / 4 * 4;
    // The pixels follow the 14-byte file header, the 40-byte info header and the palette: with 16
    // colours they start at 118.
    const uint32_t nOffset = 14 + 40 + 4 * nColours;
    std::string bmp = "BM";
    PutLittleEndian(bmp, nOffset + nRowBytes * nHeight, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, nOffset, 4);
    for (uint32_t nField : {40u, nWidth, nHeight}) PutLittleEndian(bmp, nField, 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, static_cast<uint32_t>(nBits), 2);
    // Compression, image size, both resolutions and both colour counts; a zero count of used
    // colours stands for the full palette of the bit depth.
    for (int i = 0; i < 6; ++i) PutLittleEndian(bmp, 0, 4);
    return bmp;
}

uint32_t LittleEndianAt(const std::string& bytes, size_t nAt) {
    uint32_t n = 0;
    for (size_t i = 0; i < 4; ++i) n |= uint32_t{static_cast<uint8_t>(bytes[nAt + i])} << (8 * i);
    return n;
}

}  // namespace

void WriteTwoColourPaletteBmp(const std::string& path, int nBits) {
    constexpr uint32_t nWidth = 16, nHeight = 4;
    const uint32_t nRowBytes = (nWidth * nBits / 8 + 3) / 4 * 4;
    std::string bmp = BmpHeaders(nWidth, nHeight, nBits, 1u << nBits);
    PutLittleEndian(bmp, 0x00ff0000, 4);  // index 0: red, stored blue, green, red, 0
    PutLittleEndian(bmp, 0x000000ff, 4);  // index 1: blue
    // The headers place the pixels after 1 << nBits entries, so the unused ones must be written
    // too.
    for (uint32_t i = 2; i < (1u << nBits); ++i) PutLittleEndian(bmp, 0, 4);
    // Pixels 0-7 use index 0, pixels 8-15 index 1.
    std::string row(nRowBytes, '\0');
    // Bytes in half a row: 1 at 1 bit per pixel, 4 at 4 bits. 0xff is then eight pixels of index
    // 1, and 0x11 two of them.
    const uint32_t nHalf = nWidth * nBits / 16;
    for (uint32_t i = nHalf; i < 2 * nHalf; ++i)
        row[i] = static_cast<char>(nBits == 1 ? 0xff : 0x11);
    for (uint32_t y = 0; y < nHeight; ++y) bmp += row;
    WriteText(path, bmp);
}

int AlphaRamp(int32_t x) {
    return std::min(x * 8, 255);
}

void WriteBgraBmp(const std::string& path, int32_t nWidth, int32_t nHeight,
                  const std::function<Bgra(int32_t x, int32_t y)>& pixelAt) {
    std::string bmp =
        BmpHeaders(static_cast<uint32_t>(nWidth), static_cast<uint32_t>(nHeight), 32, 0);
    // The file stores the bottom row first. Four bytes a pixel need no row padding.
    for (int32_t y = nHeight - 1; y >= 0; --y) {
        for (int32_t x = 0; x < nWidth; ++x) {
            const Bgra pixel = pixelAt(x, y);
            for (int nByte : {pixel.nBlue, pixel.nGreen, pixel.nRed, pixel.nAlpha})
                bmp.push_back(static_cast<char>(nByte));
        }
    }
    WriteText(path, bmp);
}

void WriteAlphaRampBmp(const std::string& path, int32_t nWidth, int32_t nHeight) {
    WriteBgraBmp(path, nWidth, nHeight, [](int32_t x, int32_t y) {
        return Bgra{x * 7 % 256, y * 10 % 256, 128, AlphaRamp(x)};
    });
}

std::vector<Colour> PixelsOf(const std::string& path) {
    const auto [nWidth, nHeight] = PictureSize(path);
    if (nWidth < 1 || nHeight < 1) return {};
    Surface surface(nWidth, nHeight);
    if (!NbImg_DrawImageOnDC(path.c_str(), &surface.dc, 0, 0)) return {};
    std::vector<Colour> pixels;
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x) pixels.push_back(surface.At(x, y));
    return pixels;
}

std::vector<int> AlphaOf(const std::string& path) {
    // The library's BMP writer keeps a 32-bit picture's fourth bytes as they are.
    const std::string bmpPath = path + ".alpha.bmp";
    ImageObject* pImage = NbImg_CreateImageObjectByFile(path.c_str());
    const bool bSaved = pImage && NbImg_SaveImageObject(pImage, bmpPath.c_str(), 0);
    NbImg_DestroyImageObject(pImage);
    const std::string bmp = bSaved ? ReadText(bmpPath) : std::string();
    std::remove(bmpPath.c_str());
    // The two headers take 54 bytes, so the fixed offsets read below all lie inside.
    if (bmp.size() < 54) return {};
    const uint32_t nWidth = LittleEndianAt(bmp, 18);
    const uint32_t nHeight = LittleEndianAt(bmp, 22);
    const uint32_t nOffset = LittleEndianAt(bmp, 10);
    const bool bAlpha = (LittleEndianAt(bmp, 28) & 0xffff) == 32;
    std::vector<int> alpha;
    for (uint32_t y = 0; y < nHeight; ++y) {
        for (uint32_t x = 0; x < nWidth; ++x) {
            // Turns the row order round and picks the fourth byte: in a 2 x 2 picture with its
            // pixels at 54, the top left one's alpha is at 54 + (1 * 2 + 0) * 4 + 3 = 65.
            const size_t nAt = nOffset + (size_t{nHeight - 1 - y} * nWidth + x) * 4 + 3;
            alpha.push_back(bAlpha && nAt < bmp.size() ? static_cast<uint8_t>(bmp[nAt]) : 255);
        }
    }
    return alpha;
}
