"""seeds.py TARGET FOLDER FILE...: makes a fuzzer's seeds of documents and streams, as small as they can be.

What makes a real document slow to convert is mostly of no interest to a fuzzer, so each is cut down first.
"""

import hashlib
import io
import re
import sys
import zipfile
from pathlib import Path

LARGEST_SEED = 24000
LARGEST_PART = 8000
MAIN = "word/document.xml"
USUAL_PREFIXES = rb"w|r|m|vt|a|pic|wp|mc|cp|wne|w14|w15|wp14|wps|wpg|wpc|v|o|w10|dc|dcterms|xsi|qz\d\d"
UNREAD_PARTS = re.compile(r"glossary|customXml|webSettings|WithEffects|thumbnail|notes|comments|_xmlsignatures|/$")
BALLAST = re.compile(rb"<\?xml.*?\?>\s*|<(w:latentStyles|w:rsids|w:compat|m:mathPr|a:objectDefaults|a:effectStyleLst)\b"
                     rb"[^>]*(?<!/)>.*?</\1>|<(a:font|w:proofErr|w:rsid|w:uiPriority) [^>]*/>"
                     rb'| (w:rsid\w*|w14:\w+Id|o:gfxdata)="[^"]*"|(?<=>)\s*\n\s*(?=<)', re.S)

PROTECTION = ("__QZ_PERM__;__QZ_QEV_Begin__;forms;0;1;SHA-512;AAAA;AAAA;2;rsaAES;hash;typeAny;14;;;;;;24;32782;1;1;"
              "__QZ_QEV_End__;")
HOST_ENTRIES = {
    "title": "Title\0",
    "information": "2020-01-02T03:04:05Z\0002021-01-02T03:04:05Z\0Creator\0Subject\0Application\0one\ttwo\0\0",
    "properties": "a\1Boolean\1\0011\0b\1Double\1\0011.5\0c\1Int32\1\0017\0d\1String\1\1text\0\0",
    "base": "C:\\folder\\",
    "password": PROTECTION,
}


def shortened(xml):
    """Ends the XML behind the first tag past the limit, and closes what is open there."""
    open_names = []
    for tag in re.finditer(rb"<(/?)([^\s/>]+)[^>]*?(/?)>", xml):
        if tag[1]:
            del open_names[-1:]
        elif not tag[3]:
            open_names.append(tag[2])
        if tag.end() > LARGEST_PART and len(open_names) <= 2:
            return xml[:tag.end()] + b"".join(b"</%s>" % name for name in reversed(open_names))
    return xml


def slim_parts(path):
    with zipfile.ZipFile(path) as archive:
        parts = {name: archive.read(name) for name in archive.namelist() if not UNREAD_PARTS.search(name)}
    used = set(re.findall(rb'(?:Style|Link) w:val="([^"]*)"', b"".join(parts.values())))
    is_real = b"<w:latentStyles" in parts.get("word/styles.xml", b"")

    def style_if_used(style):
        return style[0] if style[1] in used or b"w:default=" in style[0] or not is_real else b""

    for name, content in parts.items():
        if name.endswith((".xml", ".rels")):
            content = re.sub(rb'<w:style [^>]*w:styleId="([^"]*)".*?</w:style>', style_if_used, content, flags=re.S)
            content = re.sub(rb"<(Relationship|Override) [^>]*(%s)[^>]*>" % UNREAD_PARTS.pattern.encode(), b"", content)
            parts[name] = BALLAST.sub(b"", content)
        else:
            parts[name] = content[:LARGEST_PART // 2]
    return parts


def with_usual_prefixes(xml):
    """Leaves the usual declarations on the root to the fuzzer, and drops the unused ones."""
    root, close, rest = xml.partition(b">")
    if b"purl.oclc.org" in root or b"xmlns:" not in root:
        return xml
    root = re.sub(rb'\sxmlns:(%s)="[^"]*"' % USUAL_PREFIXES, b"", root)
    root = re.sub(rb'\sxmlns:(\w+)="[^"]*"', lambda found: found[0] if found[1] + b":" in rest else b"", root)
    return re.sub(rb"<[^\s/>]+", rb"\g<0> xmlns:usual=''", root, count=1) + close + rest


def entries(main, others):
    return main + b"".join(b"\n--- %s\n%s" % (name.encode(), content) for name, content in others.items())


def seed_parts(path):
    parts = slim_parts(path)
    for name in filter(lambda name: name.endswith(".xml"), parts):
        parts[name] = shortened(re.sub(rb"[^<>\"']{20000,}", b"{long}", with_usual_prefixes(parts[name])))
    return entries(parts.pop(MAIN), parts)


def seed_package(path):
    seed = io.BytesIO()
    with zipfile.ZipFile(seed, "w") as archive:
        for name, content in slim_parts(path).items():
            archive.writestr(zipfile.ZipInfo(name), shortened(content), zipfile.ZIP_DEFLATED)
    return seed.getvalue()


def seed_stream(path):
    stream = path.read_bytes()
    return entries(stream, {name: text.encode() for name, text in HOST_ENTRIES.items() if len(stream) % 8 == 0})


def seeds(target, paths):
    if target == "protection":
        yield PROTECTION.encode("utf-16-le")
        return
    make = {"package": seed_package, "parts": seed_parts, "stream": seed_stream}[target]
    for path in paths:
        try:
            yield make(path)
        except Exception:  # Some of the tests' packages are damaged on purpose.
            yield path.read_bytes()


def main(target, folder, *files):
    for seed in seeds(target, map(Path, files)):
        if len(seed) <= LARGEST_SEED:
            Path(folder, hashlib.sha1(seed).hexdigest()).write_bytes(seed)


if __name__ == "__main__":
    main(*sys.argv[1:])
