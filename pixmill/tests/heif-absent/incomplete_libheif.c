/* A libheif too old for the library: it initialises, but lacks the functions that read. */
#include <libheif/heif.h>

struct heif_error heif_init(struct heif_init_params* params) {
    (void)params;
    struct heif_error ok = {heif_error_Ok, heif_suberror_Unspecified, "ok"};
    return ok;
}

void heif_deinit(void) {}
