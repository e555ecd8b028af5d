// The random-shape set of bench/end_to_end.sh and its expected output, worked out here from the
// schoolbook rule rather than taken from the program: COUNT numbers I.A(P), each part of 1 to 12
// random digits (leading zeros too), one in eight with a "-", joined as the dialogue reads them,
// a Space key ahead of every number but the first and a "q" at the end. The generating fraction
// of I.A(P) is (IAP - IA) / (one 9 per digit of P, one 0 per digit of A), the digits read as whole
// numbers, and (IA) / (a 1 and one 0 per digit of A) when P is all zeros; its terms carry the sign
// unless they are zero. The numbers come from a fixed seed, so every run times the same input.
//
// Usage: random_shapes COUNT PROMPT MENU INPUT EXPECTED
// (PROMPT: the instructions and the prompt, as each cycle writes them; MENU: the menu)
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// GCC and clang have it, beyond ISO C.
__extension__ typedef unsigned __int128 Value;

static uint64_t state = 0x5eed2027u;

// splitmix64: a fixed sequence, the same on every machine.
static uint64_t next_random(void) {
  uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// A part of 1 to 12 random digits, written to `digits` and ended with a NUL; gives its length.
static size_t random_part(char* digits) {
  const size_t length = 1 + (size_t)(next_random() % 12);
  for (size_t i = 0; i < length; ++i) digits[i] = (char)('0' + next_random() % 10);
  digits[length] = '\0';
  return length;
}

static Value value_of(Value value, const char* digits) {
  for (; *digits != '\0'; ++digits) value = value * 10 + (Value)(*digits - '0');
  return value;
}

static bool all_zeros(const char* digits) { return strspn(digits, "0") == strlen(digits); }

static void write_value(FILE* out, bool negative, Value value) {
  char text[40];
  size_t at = sizeof text;
  text[--at] = '\0';
  do {
    text[--at] = (char)('0' + (int)(value % 10));
    value /= 10;
  } while (value != 0);
  fprintf(out, "%s%s", negative ? "-" : "", text + at);
}

static void write_run(FILE* out, char c, size_t count) {
  for (size_t i = 0; i < count; ++i) fputc(c, out);
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fputs("usage: random_shapes COUNT PROMPT MENU INPUT EXPECTED\n", stderr);
    return 2;
  }
  const unsigned long count = strtoul(argv[1], NULL, 10);
  const char* prompt = argv[2];
  const char* menu = argv[3];
  FILE* in = fopen(argv[4], "w");
  FILE* expected = fopen(argv[5], "w");
  if (in == NULL || expected == NULL) return 1;
  for (unsigned long n = 0; n < count; ++n) {
    char intero[13], antiperiodo[13], periodo[13];
    const bool negative = next_random() % 8 == 0;
    random_part(intero);
    const size_t antiperiod_digits = random_part(antiperiodo);
    const size_t period_digits = random_part(periodo);
    fprintf(in, "%s%s%s.%s(%s)\n", n > 0 ? " " : "", negative ? "-" : "", intero, antiperiodo, periodo);

    // The integer part as typed, sign and leading zeros, but "0" or "-0" for one of zeros.
    const char* shown_integer = all_zeros(intero) ? "0" : intero;
    fprintf(expected, "%s\nIntero : %s%s\nAntiperiodo : %s\nPeriodo : %s\n\nFrazione generatrice = (", prompt,
            negative ? "-" : "", shown_integer, antiperiodo, periodo);
    const Value head = value_of(value_of(0, intero), antiperiodo);
    if (all_zeros(periodo)) {
      write_value(expected, negative && head != 0, head);
      fputs(")/1", expected);
      write_run(expected, '0', antiperiod_digits);
    } else {
      const Value whole = value_of(head, periodo);
      write_value(expected, negative && whole != 0, whole);
      fputc('-', expected);
      write_value(expected, negative && head != 0, head);
      fputs(")/", expected);
      write_run(expected, '9', period_digits);
      write_run(expected, '0', antiperiod_digits);
      fputs(" = ", expected);
      write_value(expected, negative && whole != head, whole - head);
      fputc('/', expected);
      write_run(expected, '9', period_digits);
      write_run(expected, '0', antiperiod_digits);
    }
    fputs(menu, expected);
  }
  fputc('q', in);
  return fclose(in) == 0 && fclose(expected) == 0 ? 0 : 1;
}
