#!/usr/bin/env python3
"""Makes the seeds whose metadata lies: copies of the EXIF-carrying seeds with an offset, a count
or a length that points past the end or back on itself, edited in place so that everything
around the lie stays well formed, and the TIFF seed whose profile is whole. Run from anywhere;
writes into the corpus folders beside it."""
import struct
import zlib
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"

# The EXIF-carrying seeds: (folder, file). Each holds one big-endian EXIF block whose first
# directory starts right after its 8-byte header.
CARRIERS = [
    ("jpeg", "exif-orientation6-icc.jpg"),
    ("png", "exif-orientation6.png"),
    ("webp", "lossy-alpha-exif-icc.webp"),
    ("heif", "hevc-exif-icc-rot90.heic"),
]


def tiff_header_at(data):
    for mark in (b"MM\x00\x2a", b"II\x2a\x00"):
        at = data.find(mark)
        if at >= 0:
            return at, ">" if mark.startswith(b"MM") else "<"
    raise SystemExit("no EXIF block")


def exif_lies(data):
    """The lies told inside the EXIF block, each as (name, edited copy)."""
    at, order = tiff_header_at(data)
    ifd = at + 8
    (count,) = struct.unpack_from(order + "H", data, ifd)
    next_pointer = ifd + 2 + 12 * count

    def edited(offset, fmt, value):
        copy = bytearray(data)
        struct.pack_into(order + fmt, copy, offset, value)
        return bytes(copy)

    return [
        ("exif-directory-past-end", edited(at + 4, "I", 0x7FFFFFF0)),
        ("exif-huge-entry-count", edited(ifd, "H", 0xFFFF)),
        ("exif-next-directory-loops", edited(next_pointer, "I", 8)),
        ("exif-value-past-end", edited(ifd + 2 + 8, "I", 0x7FFFFFF0)),
        # The first entry's value starts inside the block but its count runs it past the end.
        ("exif-value-runs-past-end", edited(ifd + 2 + 4, "I", 0x1000)),
    ]


def fix_png_crcs(data):
    """PNG chunks carry a CRC; recomputed so the reader reaches the lie instead of the CRC."""
    out = bytearray(data)
    at = 8
    while at + 8 <= len(out):
        (length,) = struct.unpack_from(">I", out, at)
        end = at + 8 + length
        if end + 4 > len(out):
            break
        struct.pack_into(">I", out, end, zlib.crc32(out[at + 4 : end]))
        at = end + 4
    return bytes(out)


def carrier_lies(folder, data):
    """Lies of the file format around the EXIF block: a length past the end of the file."""
    if folder == "jpeg":
        app1 = data.find(b"\xff\xe1")
        copy = bytearray(data)
        struct.pack_into(">H", copy, app1 + 2, 0xFFFF)
        return [("app1-longer-than-file", bytes(copy))]
    if folder == "png":
        chunk = data.find(b"eXIf") - 4
        copy = bytearray(data)
        struct.pack_into(">I", copy, chunk, 0x7FFFFFF0)
        return [("exif-chunk-longer-than-file", bytes(copy))]
    if folder == "webp":
        copy = bytearray(data)
        struct.pack_into("<I", copy, data.find(b"EXIF") + 4, 0x7FFFFFF0)
        icc = bytearray(data)
        struct.pack_into(">I", icc, data.find(b"ICCP") + 8, 0x7FFFFFF0)
        return [("exif-chunk-longer-than-file", bytes(copy)), ("icc-size-past-end", bytes(icc))]
    if folder == "heif":
        at, _ = tiff_header_at(data)
        copy = bytearray(data)
        struct.pack_into(">I", copy, at - 4, 0xFFFFFFF0)
        return [("exif-offset-past-item", bytes(copy))]
    return []


def tiff_file(extra_entries, next_ifd=0, tail=b""):
    """A 2 x 2 grey TIFF whose first directory holds the extra entries beside its own, and the
    tail bytes after that directory, at tiff_tail_at(extra_entries)."""
    entries = [
        (256, 3, 1, 2),  # width
        (257, 3, 1, 2),  # height
        (258, 3, 1, 8),  # bits per sample
        (259, 3, 1, 1),  # no compression
        (262, 3, 1, 1),  # black is zero
        (273, 4, 1, 8),  # the strip right after the header
        (277, 3, 1, 1),  # one sample a pixel
        (278, 3, 1, 2),  # rows a strip
        (279, 4, 1, 4),  # strip bytes
    ] + extra_entries
    entries.sort()
    out = bytearray(b"MM\x00\x2a") + struct.pack(">I", 12) + bytes([0, 85, 170, 255])
    out += struct.pack(">H", len(entries))
    for tag, kind, count, value in entries:
        packed = struct.pack(">H", value) + b"\0\0" if kind == 3 and count == 1 else struct.pack(">I", value)
        out += struct.pack(">HHI", tag, kind, count) + packed
    out += struct.pack(">I", 12 if next_ifd == "loop" else 0)
    return bytes(out + tail)


def tiff_tail_at(extra_entries):
    return 12 + 2 + 12 * (9 + len(extra_entries)) + 4


def grey_profile():
    """The least whole ICC profile for grey pixels: a header and no tags."""
    icc = bytearray(132)
    struct.pack_into(">I", icc, 0, len(icc))
    icc[16:20] = b"GRAY"
    icc[36:40] = b"acsp"
    return bytes(icc)


def tiff_with_profile(extra_bytes):
    """A grey TIFF holding the grey profile, its count claiming extra_bytes more than it has."""
    profile = grey_profile()
    entry = [(34675, 7, len(profile) + extra_bytes, 0)]
    entry = [(34675, 7, len(profile) + extra_bytes, tiff_tail_at(entry))]
    return tiff_file(entry, tail=profile)


TIFF_LIES = [
    ("icc-profile-past-end", tiff_file([(34675, 7, 0x40000000, 0x100)])),
    ("icc-profile-runs-past-end", tiff_with_profile(0x100)),
    ("exif-directory-past-end", tiff_file([(34665, 4, 1, 0x7FFFFFF0)])),
    ("exif-directory-is-the-first", tiff_file([(34665, 4, 1, 12)])),
    ("next-directory-loops", tiff_file([], "loop")),
]


def main():
    for folder, name in CARRIERS:
        data = (CORPUS / folder / name).read_bytes()
        extension = name.rsplit(".", 1)[1]
        for lie, copy in exif_lies(data) + carrier_lies(folder, data):
            if folder == "png":
                copy = fix_png_crcs(copy)
            (CORPUS / folder / f"lie-{lie}.{extension}").write_bytes(copy)
    for lie, copy in TIFF_LIES:
        (CORPUS / "tiff" / f"lie-{lie}.tif").write_bytes(copy)
    # The truth beside them: the TIFF seeds' one whole profile.
    (CORPUS / "tiff" / "grey-icc.tif").write_bytes(tiff_with_profile(0))


if __name__ == "__main__":
    main()
