/* The DOCX filter as a host sees it: five functions and the records, flags and codes that they exchange.
 *
 * Text is UTF-16 and ends with a zero unit. Lengths are twips (1440 to the inch). Calls run on the caller's thread,
 * and several threads may convert at once. The filter never frees a handle that it is given; a handle that it gives
 * out belongs to the host. */
#ifndef QZ_FILTER_H
#define QZ_FILTER_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define QZ_API
#define QZ_CALL __stdcall
#else
#define QZ_API __attribute__((visibility("default")))
#define QZ_CALL
#endif

#ifdef __cplusplus
typedef char16_t QZ_Char;
extern "C" {
#else
typedef uint16_t QZ_Char;
#endif

/** A block of global memory: an HGLOBAL on Windows, a handle of QZ_GlobalAlloc elsewhere. */
typedef void* QZ_Memory;

/** The host's editor window: an HWND on Windows, a handle of QZ_CreateWindow elsewhere. */
typedef void* QZ_Window;

/** An open file: a HANDLE on Windows, a file descriptor elsewhere. */
typedef intptr_t QZ_File;

#define QZ_NO_FILE ((QZ_File)-1)

/** The version of the host interface that the conversions serve. */
#define QZ_INTERFACE_VERSION 1800

/** How a conversion ended: the low 16 bits of its result. */
enum {
    QZ_SUCCESS = 0,
    QZ_ERR_BAD_INPUT = 1,    /**< The source is no usable package or host document stream. */
    QZ_ERR_BAD_DOCUMENT = 2, /**< The package's content is ill-formed or inconsistent. */
    QZ_ERR_OUT_OF_MEMORY = 3,
    QZ_ERR_READ = 4,
    QZ_ERR_WRITE = 5,
    QZ_ERR_INTERNAL = 9,
    QZ_ERR_VERSION = 10 /**< The host's interface version is not served. */
};

/** HostSettings.exchangeFlags: the optional data that cross between host and filter. */
enum {
    QZ_EXCHANGE_TITLE = 0x80,
    QZ_EXCHANGE_HYPERLINKS = 0x400,       /**< HYPERLINK fields and bookmarks become host fields. */
    QZ_EXCHANGE_NO_OLE_OBJECTS = 0x10000, /**< Embedded objects are imported as their pictures. */
    QZ_EXCHANGE_FIELDS = 0x80000,         /**< Fields, hyperlinks and content controls are kept as host fields. */
    QZ_EXCHANGE_DOCUMENT_INFO = 0x2000000,
    QZ_EXCHANGE_BOOKMARKS = 0x4000000, /**< Bookmarks become editable ranges. */
    QZ_EXCHANGE_CUSTOM_PROPERTIES = 0x8000000,
    QZ_EXCHANGE_PROTECTION = 0x10000000 /**< The import hands back the protection string and flags. */
};

/** HostSettings.protectionFlags. The other bits of QZ_PROTECT_RIGHTS are the host's and are carried along. */
enum {
    QZ_PROTECT_FORMS = 0x2,                /**< Form fields may be filled in. */
    QZ_PROTECT_FREE_EDITING = 0x20,        /**< Editing is not restricted. */
    QZ_PROTECT_FREE_FORMATTING = 0x100,    /**< Formatting is not restricted. */
    QZ_PROTECT_RIGHTS = 0x3FF,             /**< All bits that say what the user may do. */
    QZ_PROTECT_TEXT_IS_STRING = 0x400,     /**< protectionText is a protection string, not a password. */
    QZ_PROTECT_TEXT_IS_NO_PASSWORD = 0x800 /**< protectionText is ignored unless it is a protection string. */
};

/** HostSettings.pageColor, where it is not 0x00BBGGRR. */
#define QZ_PAGE_COLOR_NONE 0x80000000u
#define QZ_PAGE_COLOR_WINDOW 0x40000000u

/** What the filter sends to the editor window. An answer of 0 means that the host cannot do it. */
enum {
    QZ_MSG_GET_MIN_MAX_INFO = 0x24,   /**< lParam: QZ_MinMaxInfo*. Asked when QZ_MSG_GET_NEEDED_SIZE is not answered. */
    QZ_MSG_PREPARE_MEASURING = 0x491, /**< wParam: QZ_PREPARE_TEXT_BOXES. Once before an import measures text boxes. */
    QZ_MSG_MEASURE_TEXT = 0x514,      /**< wParam: a stream's QZ_Memory. lParam: QZ_Rect*, gets the text's extent. */
    QZ_MSG_SET_LAYOUT_WIDTH = 0x515,  /**< wParam: QZ_LAYOUT_*. lParam: QZ_Rect* {w, 0, w, 0} in pixels. */
    QZ_MSG_LOAD_TEXT = 0x659,         /**< lParam: QZ_LoadText*. */
    QZ_MSG_GET_NEEDED_SIZE = 0x774    /**< lParam: QZ_Size*, gets the size that the loaded text needs. */
};

enum { QZ_PREPARE_TEXT_BOXES = 16, QZ_LAYOUT_FIXED_WIDTH = 21, QZ_LAYOUT_RESTORE = 11, QZ_LOAD_FORMAT_STREAM = 10 };

typedef struct QZ_Size {
    int32_t width, height;
} QZ_Size;

typedef struct QZ_Rect {
    int32_t left, top, right, bottom;
} QZ_Rect;

/** Laid out as Windows' MINMAXINFO, in pixels. The filter reads minTrackSize only. */
typedef struct QZ_MinMaxInfo {
    QZ_Size reserved, maxSize, maxPosition, minTrackSize, maxTrackSize;
} QZ_MinMaxInfo;

#pragma pack(push, 1)

typedef struct QZ_LoadText {
    uint16_t version;
    uint32_t position; /**< Always 0xFFFFFFFF. */
    uint8_t reserved1[4];
    const void* stream; /**< A host document stream. */
    uint8_t reserved2[4];
    uint16_t format; /**< Always QZ_LOAD_FORMAT_STREAM. */
    uint8_t reserved3[28];
} QZ_LoadText;

typedef struct FilterInfo {
    uint32_t size; /**< In: the bytes that the caller has room for. Out: the bytes written. */
    uint32_t interfaceVersion;
    uint32_t oldestInterfaceVersion;
    uint32_t traits[3]; /**< Fixed values by which the host knows this filter. */
    uint16_t revision;
    uint8_t reserved[30];
} FilterInfo;

/** The optional settings of a conversion, which the export only reads. Zero means "not given", except for the margins
 * and the page colour. */
typedef struct HostSettings {
    uint16_t version; /**< Import, required: the interface version, in place of the one in the version word. */
    uint8_t reserved1[2];
    const QZ_Char* documentLocation; /**< Import: where the document lies, for its links. */
    const QZ_Char* linkBase;

    /* The page: written by a successful import, read by the export, where a negative margin is not given. */
    uint32_t pageWidth, pageHeight;
    int16_t leftMargin, topMargin, rightMargin, bottomMargin;

    QZ_Memory title; /**< With QZ_EXCHANGE_TITLE: a text. */
    uint32_t pageColor;
    uint32_t clearedByImport;
    uint8_t reserved2[142];
    uint32_t exchangeFlags;
    uint8_t reserved3[8];
    const QZ_Char* furtherLinkBase; /**< Import only. */
    uint8_t reserved4[8];
    uint32_t packageLength; /**< Import: the length in bytes of a package that is given by pointer. */
    void* deviceContext;    /**< Export on Windows: the HDC on which fonts are resolved. */
    uint8_t reserved5[10];
    QZ_Window editorWindow; /**< Asked to measure text boxes, headers and footers. */
    uint32_t protectionFlags;
    const QZ_Char* protectionText; /**< Export: a password or a protection string. */
    uint8_t reserved6[18];
    const QZ_Char* fieldKeywords; /**< Import with QZ_EXCHANGE_FIELDS: the fields to keep, else a default set. */
    uint8_t reserved7[16];

    /** With QZ_EXCHANGE_DOCUMENT_INFO: the texts created, modified, creator, subject, application and keywords
     * (parted by tabs), then one more zero unit. The import gives the two dates in UTC, as "2012-02-29T08:15:00";
     * the export takes that form and any W3CDTF text. */
    QZ_Memory documentInfo;

    /** With QZ_EXCHANGE_CUSTOM_PROPERTIES: for each one the text name, U+0001, type ("Boolean", "Double", "Int32" or
     * "String"), U+0001, U+0001, value; then one more zero unit. */
    QZ_Memory customProperties;

    QZ_Memory protectionString; /**< Import with QZ_EXCHANGE_PROTECTION: a text. */
} HostSettings;

#pragma pack(pop)

/** Turns a DOCX package into a host document stream.
 *
 * The package is the first of these that is given: a block of global memory, a file from its position to its end,
 * or bytes in the caller's memory. `*versionAndResult` carries the interface version in, and carries out the stream's
 * QZ_Memory, or 0 after a failure. `settings` may be null; `reserved` is ignored. */
QZ_API uint32_t QZ_CALL QZ_Import(QZ_Memory package, QZ_File file, const void* bytes, uintptr_t* versionAndResult,
                                  HostSettings* settings, void* reserved);

/** Turns a host document stream into a DOCX package.
 *
 * The package is written at the position of `file`, which is cut off there first. With QZ_NO_FILE it is returned
 * through `package`. `settings` and `packageSize` may be null. */
QZ_API uint32_t QZ_CALL QZ_Export(QZ_Memory document, QZ_File file, QZ_Memory* package, const HostSettings* settings,
                                  uint32_t* packageSize);

/** Fills as much of the record as its `size` allows. */
QZ_API void QZ_CALL GetFilterInfo(FilterInfo* info);

/** 1 when the password opens the protection, else 0. */
QZ_API uint32_t QZ_CALL VerifyPassword(const QZ_Char* password, const QZ_Char* protectionString);

/** A new protection string for the password; null after a failure. */
QZ_API QZ_Memory QZ_CALL EncryptPassword(const QZ_Char* password);

#ifndef _WIN32

/* What kernel32 and user32 are on Windows: libqz_hostapi, which host and filter both link. */

/** A block of zeros; null when memory is exhausted. */
QZ_API QZ_Memory QZ_GlobalAlloc(size_t size);
QZ_API void QZ_GlobalFree(QZ_Memory memory);

/** 0 for anything that is not a live block. */
QZ_API size_t QZ_GlobalSize(QZ_Memory memory);

/** The block's bytes, which stay in place until it is freed; null for anything that is not a live block. */
QZ_API void* QZ_GlobalData(QZ_Memory memory);

typedef intptr_t (*QZ_WindowProc)(void* context, uint32_t message, uintptr_t wParam, intptr_t lParam);

/** Registers a callback for the QZ_MSG_* messages, with the size in pixels of the area in which it lays text out.
 * Null when memory is exhausted. */
QZ_API QZ_Window QZ_CreateWindow(QZ_WindowProc proc, void* context, QZ_Size size);
QZ_API void QZ_DestroyWindow(QZ_Window window);

/** Calls the window's callback on this thread; 0 for anything that is not a live window. */
QZ_API intptr_t QZ_SendMessage(QZ_Window window, uint32_t message, uintptr_t wParam, intptr_t lParam);

/** Returns 0 for anything that is not a live window. */
QZ_API int QZ_GetWindowSize(QZ_Window window, QZ_Size* size);
QZ_API void QZ_SetWindowSize(QZ_Window window, QZ_Size size);

#endif

#ifdef __cplusplus
}
#endif

#endif
