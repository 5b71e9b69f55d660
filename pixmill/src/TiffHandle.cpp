/*
 * Gives libtiff its input and output through callbacks, over bytes in memory for reading and over
 * a stdio stream for writing. The open functions pass the address of the caller's source or target
 * as the client handle, and each callback casts it back to find its state. A writing target counts
 * offsets from where the stream stood at opening, so a TIFF can start in the middle of a stream.
 * Once writing is over, FinishTiffStream moves the stream to the furthest byte written.
 */
#include "TiffHandle.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <limits>

namespace pixmill {
namespace {

// The largest single block libtiff may allocate for one handle (strip and tile buffers, tag
// arrays). Pixels go into buffers of our own; this only stops a few header bytes from asking for
// gigabytes.
constexpr tmsize_t kMaxLibtiffAllocation = tmsize_t{256} << 20;

// All bits set, which is how a seek callback tells libtiff that it failed.
constexpr toff_t kBadOffset = std::numeric_limits<toff_t>::max();

int DropMessage(TIFF*, void*, const char*, const char*, va_list) {
    // A nonzero result marks the message as handled, so libtiff does not pass it on to its global
    // handler.
    return 1;
}

struct OptionsFree {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

TiffHandle OpenClient(const char* pszMode, thandle_t client, TIFFReadWriteProc read,
                      TIFFReadWriteProc write, TIFFSeekProc seek, TIFFSizeProc size) {
    // The options are needed only during the open call and are freed on return.
    std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), DropMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), DropMessage, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxLibtiffAllocation);
    // Closing does nothing, so TIFFClose leaves the caller's stream open.
    auto close = [](thandle_t) { return 0; };
    auto noMap = [](thandle_t, void**, toff_t*) { return 0; };
    auto noUnmap = [](thandle_t, void*, toff_t) {};
    return TiffHandle(TIFFClientOpenExt("pixmill", pszMode, client, read, write, seek, close, size,
                                        noMap, noUnmap, options.get()));
}

// ---- a file in memory ----

TiffMemorySource& SourceOf(thandle_t client) {
    return *static_cast<TiffMemorySource*>(client);
}

tmsize_t ReadMemory(thandle_t client, void* buffer, tmsize_t wanted) {
    TiffMemorySource& source = SourceOf(client);
    // Testing the offset first matters: a seek may have gone past the end, and the subtraction
    // below would then wrap. With 100 bytes, offset 90 and 20 wanted, 10 are copied.
    if (wanted <= 0 || source.offset >= source.file.size) return 0;
    const uint64_t count =
        std::min<uint64_t>(static_cast<uint64_t>(wanted), source.file.size - source.offset);
    std::memcpy(buffer, source.file.data + source.offset, static_cast<size_t>(count));
    source.offset += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t RefuseWrite(thandle_t, void*, tmsize_t) {
    return -1;
}

// Offsets past the end are allowed (reads there give nothing); wrapping around is not.
toff_t SeekMemory(thandle_t client, toff_t offset, int whence) {
    TiffMemorySource& source = SourceOf(client);
    uint64_t origin = 0;
    if (whence == SEEK_CUR) origin = source.offset;
    if (whence == SEEK_END) origin = source.file.size;
    // Compared by subtraction because the sum itself could wrap. A negative offset arrives as a
    // huge unsigned number, so from origin 10 a step of -1 is refused.
    if (offset > std::numeric_limits<uint64_t>::max() - origin) return kBadOffset;
    source.offset = origin + offset;
    return source.offset;
}

toff_t MemorySize(thandle_t client) {
    return SourceOf(client).file.size;
}

// ---- a stream ----

TiffStreamTarget& TargetOf(thandle_t client) {
    return *static_cast<TiffStreamTarget*>(client);
}

// Does not advance position; SeekStream takes it afresh from the stream.
tmsize_t ReadStream(thandle_t client, void* buffer, tmsize_t wanted) {
    if (wanted <= 0) return 0;
    return static_cast<tmsize_t>(
        std::fread(buffer, 1, static_cast<size_t>(wanted), TargetOf(client).stream));
}

tmsize_t WriteStream(thandle_t client, void* buffer, tmsize_t length) {
    if (length <= 0) return 0;
    TiffStreamTarget& target = TargetOf(client);
    const size_t written = std::fwrite(buffer, 1, static_cast<size_t>(length), target.stream);
    target.position += written;
    // The end never moves back: after 100 bytes, going back to 4 and writing 4 more leaves
    // position at 8 and end at 100.
    target.end = std::max(target.end, target.position);
    return static_cast<tmsize_t>(written);
}

toff_t SeekStream(thandle_t client, toff_t offset, int whence) {
    TiffStreamTarget& target = TargetOf(client);
    constexpr auto kMaxOffset = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
    // Ensures that base plus offset still fits off_t before they are added. With base 1000, offset
    // 8 seeks to 1008 and is reported as 8.
    if (whence == SEEK_SET && offset > kMaxOffset - static_cast<uint64_t>(target.base)) {
        return kBadOffset;
    }
    const off_t position =
        whence == SEEK_SET ? static_cast<off_t>(target.base + offset) : static_cast<off_t>(offset);
    if (fseeko(target.stream, position, whence) != 0) return kBadOffset;
    const off_t now = ftello(target.stream);
    // Catches both a failed ftello, which gives -1, and a place before the start of this TIFF.
    if (now < target.base) return kBadOffset;
    target.position = static_cast<uint64_t>(now - target.base);
    return target.position;
}

// Measures by seeking to the end and back, so that position still matches the stream afterwards.
// Failure gives 0.
toff_t StreamSize(thandle_t client) {
    const TiffStreamTarget& target = TargetOf(client);
    const off_t here = ftello(target.stream);
    if (here < 0 || fseeko(target.stream, 0, SEEK_END) != 0) return 0;
    const off_t end = ftello(target.stream);
    if (fseeko(target.stream, here, SEEK_SET) != 0 || end < target.base) return 0;
    return static_cast<toff_t>(end - target.base);
}

}  // namespace

TiffHandle OpenTiffForReading(TiffMemorySource& source) {
    // "m": no memory mapping; the bytes are already in memory and are read through ReadMemory.
    return OpenClient("rm", &source, ReadMemory, RefuseWrite, SeekMemory, MemorySize);
}

TiffHandle OpenTiffHeaderForReading(TiffMemorySource& source) {
    // The "h" stops libtiff after the header, so no directory is read on opening.
    return OpenClient("rmh", &source, ReadMemory, RefuseWrite, SeekMemory, MemorySize);
}

TiffHandle OpenTiffForWriting(TiffStreamTarget& target) {
    const off_t start = ftello(target.stream);
    // A stream that cannot tell its position, such as a pipe, is refused here.
    if (start < 0) return nullptr;
    target.base = start;
    target.position = target.end = 0;
    return OpenClient("w", &target, ReadStream, WriteStream, SeekStream, StreamSize);
}

// Call this after the handle is closed, since TIFFClose may still write and move both the stream
// and the end.
bool FinishTiffStream(TiffStreamTarget& target) {
    const uint64_t end = target.end;
    if (end > static_cast<uint64_t>(std::numeric_limits<off_t>::max() - target.base)) return false;
    return fseeko(target.stream, static_cast<off_t>(target.base + end), SEEK_SET) == 0;
}

}  // namespace pixmill
