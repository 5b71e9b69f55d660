#include "PictureFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

#include "AtomicFile.h"
#include "FormatTable.h"
#include "LastError.h"
#include "SaveWithin.h"

namespace pixmill {

namespace {

// A picture file larger than the largest pixel block plus room for headers, palettes and
// metadata cannot hold a picture we accept; it is refused before anything is allocated.
constexpr uint64_t kMaxFileBytes = kMaxPixelBytes + (uint64_t{64} << 20);

struct FileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
};

class FdCloser {
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { close(m_fd); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int m_fd;
};

// A JPEG's headers, its EXIF block included, fit here but for files with a large profile or
// more metadata segments, which are then read whole. Measuring a batch reads this much of each
// file, so it stays small.
constexpr uint64_t kHeaderBytes = uint64_t{64} << 10;

// Reads a regular file, its first nMaxBytes at most. O_NONBLOCK keeps a FIFO from blocking the
// open.
bool ReadFileStart(const char* pszPath, uint64_t nMaxBytes, FileBytes& out) {
    const int fd = open(pszPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failed(ReadErrorCode(errno));
    FdCloser closer(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) return Failed(ReadErrorCode(errno));
    if (!S_ISREG(info.st_mode) || info.st_size <= 0) return Failed(NB_ERROR_NOT_PICTURE);
    if (static_cast<uint64_t>(info.st_size) > kMaxFileBytes) return Failed(NB_ERROR_TOO_LARGE);

    const auto expected =
        static_cast<size_t>(std::min(static_cast<uint64_t>(info.st_size), nMaxBytes));
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[expected]);
    if (!data) return false;
    size_t done = 0;
    while (done < expected) {
        const ssize_t got = read(fd, data.get() + done, expected - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(ReadErrorCode(errno));
        if (got == 0) break;  // the file shrank since fstat: decode what is there
        done += static_cast<size_t>(got);
    }
    out.data = std::move(data);
    out.size = done;
    return true;
}

bool ReadWholeFile(const char* pszPath, FileBytes& out) {
    return ReadFileStart(pszPath, UINT64_MAX, out);
}

// The size from the headers, read from the file's start, or whole when they are longer.
bool PeekHeaderSize(ReadHeaderSizeFn readSize, const char* pszPath, const FileBytes& start,
                    int32_t& width, int32_t& height) {
    if (readSize(ByteSpan{start.data.get(), start.size}, width, height)) return true;
    FileBytes whole;
    if (start.size < kHeaderBytes || LastError() == NB_ERROR_TOO_LARGE ||
        !ReadWholeFile(pszPath, whole)) {
        return false;
    }
    return readSize(ByteSpan{whole.data.get(), whole.size}, width, height);
}

// The reader of the headers of the format that `read` decodes.
ReadHeaderSizeFn HeaderReaderOf(ReadFn read) {
    constexpr struct {
        ReadFn read;
        ReadHeaderSizeFn readSize;
    } kReaders[] = {
        {ReadJpeg, ReadJpegHeaderSize}, {ReadPng, ReadPngHeaderSize},
        {ReadGif, ReadGifHeaderSize},   {ReadTiff, ReadTiffHeaderSize},
        {ReadBmp, ReadBmpHeaderSize},   {ReadTga, ReadTgaHeaderSize},
        {ReadWebp, ReadWebpHeaderSize}, {ReadHeif, ReadHeifHeaderSize},
    };
    for (const auto& reader : kReaders)
        if (reader.read == read) return reader.readSize;
    return nullptr;
}

// Reads the file and hands its bytes to decode(ByteSpan, Picture&).
template <class Decode>
bool DecodeFile(const char* pszPath, Decode&& decode, Picture& decoded) {
    FileBytes bytes;
    if (!ReadWholeFile(pszPath, bytes)) return false;
    if (decode(ByteSpan{bytes.data.get(), bytes.size}, decoded) && !decoded.IsEmpty()) return true;
    SetLastErrorIfNone(NB_ERROR_NOT_PICTURE);  // unless the picture was refused as too large
    return false;
}

// Why a writer that gave up failed: the stream's own error when it has one.
bool WriterFailed(std::FILE* stream) {
    SetLastErrorIfNone(std::ferror(stream) ? WriteErrorCode(errno) : NB_ERROR_OTHER);
    return false;
}

// Writes bytes made in memory to the path, atomically; their size is the file's.
bool WriteBytesFile(const char* pszPath, const void* pData, size_t nSize, SavedFile& saved,
                    int32_t nFlag) {
    AtomicFile file;
    if (!file.Open(pszPath)) return false;
    std::fwrite(pData, 1, nSize, file.Stream());
    if (!file.Commit()) return false;
    saved = SavedFile{nFlag, static_cast<int64_t>(nSize)};
    return true;
}

bool RecompressJpegFile(ByteSpan jpeg, const char* pszPath, const UprightChoice& choice,
                        SavedFile& saved) {
    AtomicFile file;
    if (!file.Open(pszPath)) return false;
    if (!WriteJxlFromJpeg(jpeg, file.Stream(), choice.effort)) return WriterFailed(file.Stream());
    const off_t nBytes = ftello(file.Stream());
    if (!file.Commit()) return false;
    saved = SavedFile{0, static_cast<int64_t>(nBytes)};
    return true;
}

}  // namespace

bool LoadPictureFile(const char* pszPath, Picture& out) {
    const auto decode = [pszPath](ByteSpan file, Picture& picture) {
        const ReadFn read = FindReader(file, pszPath);
        return read && read(file, picture);
    };
    Picture decoded;
    // The file's bytes are released inside DecodeFile, before the picture changes hands.
    if (!DecodeFile(pszPath, decode, decoded)) return false;
    out = std::move(decoded);
    return true;
}

bool LoadPictureFileForSize(const char* pszPath, SizeRequest request, Picture& out,
                            LoadScale& scale) {
    LoadScale made;
    const auto decode = [&](ByteSpan file, Picture& picture) {
        // Only JPEG decodes at a reduced size; the other readers deliver the whole picture.
        if (IsJpegData(file)) return ReadJpegForSize(file, request, picture, made);
        const ReadFn read = FindReader(file, pszPath);
        if (!read || !read(file, picture)) return false;
        made = LoadScale{picture.Width(), picture.Height(), 1, 1};
        return true;
    };
    Picture decoded;
    if (!DecodeFile(pszPath, decode, decoded)) return false;
    out = std::move(decoded);
    scale = made;
    return true;
}

bool PeekPictureFileSize(const char* pszPath, int32_t& width, int32_t& height) {
    FileBytes start;
    if (!ReadFileStart(pszPath, kHeaderBytes, start)) return false;
    const ReadHeaderSizeFn readSize =
        HeaderReaderOf(FindReader(ByteSpan{start.data.get(), start.size}, pszPath));
    if (!readSize) return Failed(NB_ERROR_NOT_PICTURE);
    if (PeekHeaderSize(readSize, pszPath, start, width, height)) return true;
    SetLastErrorIfNone(NB_ERROR_NOT_PICTURE);
    return false;
}

bool SavePictureFile(const Picture& picture, const char* pszPath, int32_t nFlag) {
    SavedFile saved;
    return SavePictureFileAs(picture, pszPath, SaveChoice{nFlag}, saved);
}

bool SaveJpegFileUpright(const char* pszSource, const char* pszPath, const UprightChoice& choice,
                         SavedFile& saved) {
    const FileFormat* format = FindFileFormat(pszPath);
    const bool bToJxl = format && format->write == WriteJxl;
    if (!format || (format->write != WriteJpeg && !bToJxl)) return false;
    // The reconstruction data hold the whole file: its EXIF block, location and all, cannot be left
    // out.
    if (bToJxl && (choice.bWithoutExif || choice.bWithoutLocation)) return false;
    // Other pictures are told by their first bytes, before the whole file is read.
    FileBytes bytes;
    if (!ReadFileStart(pszSource, 3, bytes)) return false;
    if (!IsJpegData(ByteSpan{bytes.data.get(), bytes.size})) return Failed(NB_ERROR_NOT_PICTURE);
    if (!ReadWholeFile(pszSource, bytes)) return false;
    if (bToJxl)
        return RecompressJpegFile(ByteSpan{bytes.data.get(), bytes.size}, pszPath, choice, saved);
    std::vector<uint8_t> upright;
    if (!TransformJpegUpright(ByteSpan{bytes.data.get(), bytes.size}, choice, upright))
        return false;
    bytes = FileBytes{};
    return WriteBytesFile(pszPath, upright.data(), upright.size(), saved, 0);
}

bool SavePictureFileAs(const Picture& picture, const char* pszPath, const SaveChoice& choice,
                       SavedFile& saved) {
    const FileFormat* format = FindFileFormat(pszPath);
    if (!format || !format->write || picture.IsEmpty()) return false;
    const WriteFn write =
        choice.progressive && format->writeProgressive ? format->writeProgressive : format->write;
    const bool bLimited =
        choice.maxBytes > 0 && format->takesQuality && choice.flag >= 0 && choice.flag <= 100;
    Encoding encoding;
    int32_t nFlag = choice.flag;
    // Searched in memory before the file is opened: a failed search touches no file.
    if (bLimited && !EncodeWithin(picture, write, choice.flag, choice.maxBytes, encoding, nFlag))
        return false;
    if (bLimited) {
        return WriteBytesFile(pszPath, encoding.Data(), static_cast<size_t>(encoding.Size()), saved,
                              nFlag);
    }
    AtomicFile file;
    if (!file.Open(pszPath)) return false;
    if (!write(picture, file.Stream(), nFlag)) return WriterFailed(file.Stream());
    const off_t nBytes = ftello(file.Stream());
    if (!file.Commit()) return false;
    saved = SavedFile{nFlag, static_cast<int64_t>(nBytes)};
    return true;
}

}  // namespace pixmill
