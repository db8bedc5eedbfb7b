// The frozen generator's first outputs, one row a draw: its arguments, the
// draw and its bounds, and the text the test writer gives for the first
// outputs. The same rows hold on every platform and standard library (the
// unit tests, and this folder's program built alone with another library).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace generator_table {

enum class Draw {
  hash,       // argumentsHash of the arguments, in hex
  bits,       // four raw outputs, in hex
  integer,    // eight of integer(low, high)
  integer64,  // eight of integer64(low, high)
  real,       // four of real(low, high), as the bits of each double, in hex
  realText,   // four of real(low, high), written with 9 decimals
  shuffle,    // 0 … high - 1 shuffled
  choice,     // eight choices among 10, 20, … 10 × high
  weighted,   // eight weighted draws with the weights 5 0 1 10 3
};

struct Row {
  std::array<std::string_view, 3> arguments;
  std::size_t argumentCount;
  Draw draw;
  std::int64_t low;
  std::int64_t high;
  std::string_view expected;
};

// The writer's text of the row's first outputs, seeded from its arguments.
std::string drawRow(const Row& row);

inline constexpr std::int64_t int32Min = -2147483648LL;
inline constexpr std::int64_t int32Max = 2147483647LL;
inline constexpr std::int64_t int64Min = -9223372036854775807LL - 1;
inline constexpr std::int64_t int64Max = 9223372036854775807LL;

inline constexpr std::array rows{
    Row{{}, 0, Draw::hash, 0, 0, "cbf29ce484222325"},
    Row{{"a", "b"}, 2, Draw::hash, 0, 0, "41c80da72d0aec94"},
    Row{{"ab"}, 1, Draw::hash, 0, 0, "9c6001d328a94690"},
    Row{{"", ""}, 2, Draw::hash, 0, 0, "88201fb960ff6465"},
    Row{{""}, 1, Draw::hash, 0, 0, "a8c7f832281a39c5"},
    Row{{"random", "500"}, 2, Draw::hash, 0, 0, "b0a725a359a53ac6"},
    Row{{"random", "500", "salt=1"}, 3, Draw::hash, 0, 0, "40b821bf95a1aa4a"},
    Row{{"кратер"}, 1, Draw::hash, 0, 0, "93b1c0a163dd967b"},
    Row{{},
        0,
        Draw::bits,
        0,
        0,
        "21382ef092ed7068 5b54c052757adf62 a64cb2cf68795072 d35c15d5962035af"},
    Row{{"1"},
        1,
        Draw::bits,
        0,
        0,
        "46e309faba9bf96c a9028459b1b11f6c e7c812d98dcd61e5 5cb95589f10c8420"},
    Row{{"2"},
        1,
        Draw::bits,
        0,
        0,
        "3c0e0f3ee987ca13 81eead67a2fc4292 ab74a0f7fa18f119 d6863d4e59d2f1fc"},
    Row{{"a"}, 1, Draw::integer, 1, 6, "5 6 6 1 6 5 3 4"},
    Row{{"a"},
        1,
        Draw::integer,
        int32Min,
        int32Max,
        "1056795032 1841439900 1691861540 -1942741266 1997643858 1153850445 -311767563 64199648"},
    Row{{"b"}, 1, Draw::integer, -5, 5, "0 0 -1 0 -3 3 4 2"},
    Row{{"c"},
        1,
        Draw::integer,
        0,
        2147483646,
        "575467479 1269198689 1048816246 2027842248 1587538041 796317566 902688345 1953092687"},
    Row{{"c"},
        1,
        Draw::integer,
        int32Max,
        int32Max,
        "2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647"},
    Row{{"d"},
        1,
        Draw::integer,
        -32768,
        32767,
        "17769 -12016 -2509 -9818 -13441 -14336 24551 14187"},
    Row{{"a"}, 1, Draw::integer64, 1, 6, "5 6 6 1 6 5 3 4"},
    Row{{"a"},
        1,
        Draw::integer64,
        int64Min,
        int64Max,
        "4538900102274705199 7908924151567686075 7266489984515077209 -8344010199117007777 "
        "8579815041869448307 4955749929274853712 -1339031484587239750 275735389105912626"},
    Row{{"e"},
        1,
        Draw::integer64,
        -1000000000000,
        1000000000000,
        "-166551796121 -582352556210 -84962650560 -556487554726 -601462004991 -280316970677 "
        "-986119784340 -433400847515"},
    Row{{"f"},
        1,
        Draw::integer64,
        0,
        int64Max,
        "6473100381948294040 29855576200430726 4435475308725290626 9026920643371078677 "
        "6473104475692745945 5652519799446521370 7339074612803188742 8113183715005753499"},
    Row{{"g"},
        1,
        Draw::integer64,
        int64Min,
        -1,
        "-7408103448797615314 -2876969959191658302 -8266803308080212200 -3137344336917620026 "
        "-5647476427503046431 -8480007333936206150 -3410515650709072113 -1230040128625450975"},
    Row{{"a"},
        1,
        Draw::real,
        0,
        1,
        "3fe7dfad3309622c 3fedb844939a3663 3fec9af844865e8e 3fa8683ddd5ec9e0"},
    Row{{"h"},
        1,
        Draw::real,
        -1,
        1,
        "3fe801cfb7b3fefe bfede0898e4c8f02 bfbfca2bdab56d00 bfeb8b819ec55aa2"},
    Row{{"i"},
        1,
        Draw::real,
        -1000000,
        1000000,
        "c1061900298c1008 c0f3323542d2cab8 c1248d31302b379a 412212e76945ad40"},
    Row{{"j"},
        1,
        Draw::real,
        1,
        2,
        "3fff23c36f55bf8a 3ffeafebd0640270 3ffef2ce9f674462 3ff9d6800515ae3d"},
    Row{{"a"}, 1, Draw::realText, 0, 1, "0.746054268 0.928743637 0.893917211 0.047670301"},
    Row{{"k"},
        1,
        Draw::realText,
        -32768,
        32767,
        "19928.770476441 -1287.706020545 -541.266206599 -8506.102042557"},
    Row{{"a"}, 1, Draw::shuffle, 0, 10, "6 2 4 1 3 5 0 9 8 7"},
    Row{{"l"}, 1, Draw::shuffle, 0, 2, "1 0"},
    Row{{"m"},
        1,
        Draw::shuffle,
        0,
        52,
        "18 34 16 32 28 15 51 33 24 37 49 36 48 7 45 19 44 23 41 42 1 26 29 31 2 8 14 13 20 39 21 "
        "5 38 35 0 12 11 3 22 6 4 50 17 46 25 40 9 47 27 10 30 43"},
    Row{{"a"}, 1, Draw::choice, 0, 5, "40 50 50 10 50 40 30 30"},
    Row{{"n"}, 1, Draw::choice, 0, 64, "40 480 80 330 260 60 50 380"},
    Row{{"a"}, 1, Draw::weighted, 0, 0, "3 4 4 0 4 3 3 3"},
    Row{{"o"}, 1, Draw::weighted, 0, 0, "4 4 0 3 0 4 3 3"},
};

}  // namespace generator_table
