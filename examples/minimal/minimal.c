/* Takes the package on standard input through the filter and writes it to standard output. The input must be a file,
 * not a pipe: the import reads its file from its position to the end that the file's size gives. */
#include <qz/filter.h>

#include <unistd.h>

int main(void)
{
    uintptr_t word = QZ_INTERFACE_VERSION; /* The version goes in, the stream's handle comes out. */
    uint16_t code = (uint16_t)QZ_Import(NULL, STDIN_FILENO, NULL, &word, NULL, NULL);
    if (code != QZ_SUCCESS)
        return code;

    QZ_Memory stream = (QZ_Memory)word; /* A real host would show and edit this. */
    code = (uint16_t)QZ_Export(stream, STDOUT_FILENO, NULL, NULL, NULL);
    QZ_GlobalFree(stream);
    return code;
}
