/* The certificate's page drawn by a plain C program with cairo and Pango,
 * with the system's font configuration: the yardstick for the speed of
 * tesselo-certificate. It replays a drawing-operation log (see
 * bench/PageOperations.cpp for the format; bench/data/import-case.ops is the
 * import case) and writes one PDF. The texts are laid out the way a plain
 * program would: Pango's default font map, unhinted metrics, one layout per
 * text, drawn at the left end of its baseline.
 *
 * Usage: page_reference OPERATIONS_FILE OUTPUT_PDF */
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { MaxFields = 16 };

/* Decodes in place: out never passes in, because each escape turns two bytes into one. For
   example, backslash then t becomes a tab, and a lone backslash at the very end is copied
   unchanged. */
static void unescape(char* text) {
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == '\\' && in[1] != '\0') {
            ++in;
            *out++ = *in == 't' ? '\t' : *in == 'n' ? '\n' : *in == 'r' ? '\r' : *in;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
}

/* Fields are cut in place at tabs and end at the line's newline or its terminator, so the newline
   that getline keeps never reaches the last field. */
static int split(char* line, char** fields) {
    int count = 0;
    char* start = line;
    for (char* p = line;; ++p) {
        if (*p == '\t' || *p == '\n' || *p == '\0') {
            const char end = *p;
            *p = '\0';
            if (count < MaxFields) {
                fields[count++] = start;
            }
            if (end != '\t') {
                break;
            }
            start = p + 1;
        }
    }
    return count;
}

/* f points at the red field. For lines and rectangles the pen size sits just before it, which is
   why f[-1] is read only when pen is set. */
static void set_paint(cairo_t* cr, char** f, int pen) {
    cairo_set_source_rgba(cr, atof(f[0]), atof(f[1]), atof(f[2]), atof(f[3]));
    if (pen) {
        cairo_set_line_width(cr, atof(f[-1]));
    }
}

/* Field layout: 1 x, 2 y, 3 rotate, 4 size, 5 bold, 6 italic, 7 to 10 colour and alpha, 11 family,
   12 text. */
static void draw_text(cairo_t* cr, PangoContext* context, char** f) {
    const double x = atof(f[1]), y = atof(f[2]), rotate = atof(f[3]), size = atof(f[4]);
    PangoFontDescription* font = pango_font_description_new();
    unescape(f[11]);
    unescape(f[12]);
    pango_font_description_set_family(font, f[11]);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, atoi(f[5]) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, atoi(f[6]) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, f[12], -1);
    set_paint(cr, f + 7, 0);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rotate);
    /* Pango draws a layout from its top-left corner. Moving up by the baseline puts the baseline
       at the logged point; a baseline of 8.5 gives a start of (0, -8.5). */
    cairo_move_to(cr, 0.0, -(double)pango_layout_get_baseline(layout) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    pango_font_description_free(font);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: page_reference OPERATIONS_FILE OUTPUT_PDF\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "r");
    if (in == NULL) {
        perror(argv[1]);
        return 1;
    }
    /* An A4 page in points. */
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], 595.0, 842.0);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    /* Unhinted metrics, no rounding and 72 dpi make one font unit one point. */
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 72.0);
    pango_context_set_round_glyph_positions(context, FALSE);

    char* line = NULL;
    size_t capacity = 0;
    while (getline(&line, &capacity, in) > 0) {
        char* f[MaxFields];
        const int n = split(line, f);
        if (n == 10 && (f[0][0] == 'L' || f[0][0] == 'R')) {
            set_paint(cr, f + 6, 1);
            if (f[0][0] == 'L') {
                cairo_move_to(cr, atof(f[1]), atof(f[2]));
                cairo_line_to(cr, atof(f[3]), atof(f[4]));
            } else {
                cairo_rectangle(cr, atof(f[1]), atof(f[2]), atof(f[3]), atof(f[4]));
            }
            cairo_stroke(cr);
        } else if (n == 13 && f[0][0] == 'T') {
            draw_text(cr, context, f);
        } else if (n > 1) {
            fprintf(stderr, "%s: a line not understood\n", argv[1]);
            return 1;
        }
    }
    free(line);
    fclose(in);
    g_object_unref(context);
    cairo_show_page(cr);
    cairo_destroy(cr);
    /* The PDF is only complete once finished, so the status read afterwards also catches errors
       from writing the file. */
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "%s: %s\n", argv[2], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
