// Files for the program's tests: a temporary folder removed afterwards, text files, and
// pictures made through the image library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing '/'.
    const std::string& Path() const { return m_path; }
    // The full path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
bool Exists(const std::string& path);
// What the shell command writes to its standard output.
std::string CommandOutput(const std::string& command);
// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

// Writes a width x height picture of nBits bits per pixel, by the file's extension (JPEG for
// ".jpg"), holding a reference to the library meanwhile; false when the library is absent or
// could not.
bool MakePicture(const std::string& path, int32_t nWidth, int32_t nHeight, int32_t nBits);
// Writes a JPEG of random pixels at quality 100: a picture that compresses badly.
bool MakeNoisePicture(const std::string& path, int32_t nWidth, int32_t nHeight);
// The pixel size of a picture file as the library reads it, {0, 0} when it cannot.
std::pair<int32_t, int32_t> PictureSize(const std::string& path);

// Pixels of a 32-bit surface as blue, green, red.
struct Colour {
    int nBlue, nGreen, nRed;
};
inline constexpr Colour kRed{0, 0, 255};
inline constexpr Colour kBlue{255, 0, 0};
// Writes a 24-bit picture (by the file's extension; JPEG at quality 95) whose pixel (x, y) has the
// colour colourAt(x, y).
bool MakePictureOf(const std::string& path, int32_t nWidth, int32_t nHeight,
                   const std::function<Colour(int32_t x, int32_t y)>& colourAt);
// Writes a picture whose left half is red and right half blue (by the file's extension).
bool MakeTwoColourPicture(const std::string& path, int32_t nWidth, int32_t nHeight);
// The colour of the pixel (x, y) of a picture file drawn at its own size; black when unreadable.
Colour PixelOf(const std::string& path, int32_t x, int32_t y);
// Whether two colours are within the tolerance of a JPEG round trip.
bool Near(const Colour& a, const Colour& b);
// Writes a 16 x 4 BMP of 1 or 4 bits per pixel by hand, left half red and right half blue
// through its palette: pictures the library does not resize or cut itself.
void WriteTwoColourPaletteBmp(const std::string& path, int nBits);
// The alpha of column x of WriteAlphaRampBmp's picture: 0 at the left, rising by 8.
int AlphaRamp(int32_t x);
// A pixel with its alpha.
struct Bgra {
    int nBlue, nGreen, nRed, nAlpha;
};
// Writes a 32-bit BMP by hand whose fourth bytes are an alpha channel: pixel (x, y) is
// pixelAt(x, y).
void WriteBgraBmp(const std::string& path, int32_t nWidth, int32_t nHeight,
                  const std::function<Bgra(int32_t x, int32_t y)>& pixelAt);
// Writes a 32-bit BMP by hand whose fourth bytes are an alpha channel, AlphaRamp(x).
void WriteAlphaRampBmp(const std::string& path, int32_t nWidth, int32_t nHeight);
// Every pixel of a picture file drawn at its own size, row by row from the top; empty when
// unreadable.
std::vector<Colour> PixelsOf(const std::string& path);
// The alpha of every pixel of a picture file as the library reads it, row by row from the top;
// 255 for pictures without alpha; empty when unreadable.
std::vector<int> AlphaOf(const std::string& path);
