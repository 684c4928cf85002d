#!/usr/bin/env python3
"""usage: make-release-zip.py ZIP EXE RELEASE_DIR [STAMP]

Writes the release archive ZIP: EXE as Tovenk.exe, and the user's guide and the notices of
RELEASE_DIR (README.txt, NOTICES.txt) beside it, then reads the archive back and compares its
listing and every entry's bytes with those files; exits 1, naming the difference, when they
differ. The names are ASCII, so every unzip tool of every Windows shows them right whatever the
code page (Explorer's own before Windows 10 reads names in the OEM code page and ignores the
UTF-8 flag). Every entry carries the time STAMP (seconds since 1970, UTC; the commit's time in a
release), and the entries are written in a fixed order, so one commit gives one archive.
"""
import datetime
import hashlib
import pathlib
import sys
import zipfile

ENTRIES = ["Tovenk.exe", "README.txt", "NOTICES.txt"]


def sources(exe, release_dir):
    return {"Tovenk.exe": exe, "README.txt": release_dir / "README.txt", "NOTICES.txt": release_dir / "NOTICES.txt"}


def write(archive, files, stamp):
    when = datetime.datetime.fromtimestamp(max(stamp, 315532800), datetime.timezone.utc).timetuple()[:6]
    with zipfile.ZipFile(archive, "w") as out:
        for name in ENTRIES:
            info = zipfile.ZipInfo(name, date_time=when)
            info.create_system = 0  # MS-DOS attributes: an ordinary file
            info.external_attr = 0x20
            info.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(info, files[name].read_bytes(), compresslevel=9)


def check(archive, files):
    """The faults of the archive against the files it should hold; none when it is right."""
    faults = []
    with zipfile.ZipFile(archive) as zip_in:
        infos = zip_in.infolist()
        names = [info.filename for info in infos]
        if names != ENTRIES:
            faults.append("entries %s, not %s" % (names, ENTRIES))
        for info in infos:
            if not info.filename.isascii():
                faults.append("%r: a name that is not ASCII" % info.filename)
            if info.filename in files:
                got = hashlib.sha256(zip_in.read(info)).hexdigest()
                want = hashlib.sha256(files[info.filename].read_bytes()).hexdigest()
                if got != want:
                    faults.append("%s: other bytes than %s" % (info.filename, files[info.filename]))
    return faults


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__.split("\n")[0], file=sys.stderr)
        return 2
    archive, exe, release_dir = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    stamp = int(argv[4]) if len(argv) == 5 else 0
    files = sources(exe, release_dir)
    write(archive, files, stamp)
    faults = check(archive, files)
    for fault in faults:
        print("make-release-zip: %s: %s" % (archive, fault), file=sys.stderr)
    if faults:
        return 1
    with zipfile.ZipFile(archive) as zip_in:
        for info in zip_in.infolist():
            print("  %10d  %s  %s" % (info.file_size, "%04d-%02d-%02d %02d:%02d" % info.date_time[:5], info.filename))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
