#include "sdk/foundation/secure_store/rijndael.h"

#include <algorithm>
#include <bit>

namespace morvane::sdk {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Table = std::array<Byte, 256>;

// A block is eight columns of four bytes, stored column after column.
constexpr int kRows = 4;
constexpr int kColumns = 8;
constexpr std::array<int, kRows> kRowShifts = {0, 1, 3, 4};

// Multiplies by x in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Double(Byte value) {
  return static_cast<Byte>(value << 1 ^ (value >> 7) * 0x1B);
}

// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Table MakeSBox() {
  Table powers{1};  // Of x + 1, which generates the field.
  for (int i = 1; i < 256; ++i) powers[i] = powers[i - 1] ^ Double(powers[i - 1]);

  constexpr Byte kAffineConstant = 0x63;
  Table box{kAffineConstant};
  for (int i = 0; i < 255; ++i) {
    Byte value = kAffineConstant;
    for (int turn = 0; turn < 5; ++turn) value ^= std::rotl(powers[255 - i], turn);
    box[powers[i]] = value;
  }
  return box;
}

constexpr Table Invert(const Table& table) {
  Table inverse{};
  for (int i = 0; i < 256; ++i) inverse[table[i]] = static_cast<Byte>(i);
  return inverse;
}

constexpr Table kSBox = MakeSBox();
constexpr Table kInverseSBox = Invert(kSBox);

void Add(Block& state, const Block& other) {
  for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= other[i];
}

// SubBytes and ShiftRows in one pass. A direction of -1 shifts the rows back.
Block SubstituteAndShift(const Block& state, const Table& box, int direction) {
  Block result;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int source = (column + kColumns + direction * kRowShifts[row]) % kColumns;
      result[column * kRows + row] = box[state[source * kRows + row]];
    }
  }
  return result;
}

void MixColumns(Block& state) {
  for (int column = 0; column < kColumns; ++column) {
    Byte* cells = &state[column * kRows];
    const Byte first = cells[0];
    const Byte sum = cells[0] ^ cells[1] ^ cells[2] ^ cells[3];
    for (int row = 0; row < kRows; ++row) {
      const Byte next = row + 1 < kRows ? cells[row + 1] : first;
      cells[row] ^= sum ^ Double(cells[row] ^ next);
    }
  }
}

// The inverse matrix factors into a cheap one and the forward one.
void UnmixColumns(Block& state) {
  for (int column = 0; column < kColumns; ++column) {
    Byte* cells = &state[column * kRows];
    const Byte even = Double(Double(cells[0] ^ cells[2]));
    const Byte odd = Double(Double(cells[1] ^ cells[3]));
    for (int row = 0; row < kRows; ++row) cells[row] ^= row % 2 == 0 ? even : odd;
  }
  MixColumns(state);
}

// Key and block are of one size, so each round's key follows from the one before it alone.
Block NextRoundKey(const Block& previous, Byte roundConstant) {
  Block key = previous;
  for (int row = 0; row < kRows; ++row)
    key[row] ^= kSBox[previous[(kColumns - 1) * kRows + (row + 1) % kRows]];
  key[0] ^= roundConstant;
  for (int i = kRows; i < kColumns * kRows; ++i) {
    const bool inMiddleColumn = i / kRows == kColumns / 2;
    key[i] ^= inMiddleColumn ? kSBox[key[i - kRows]] : key[i - kRows];
  }
  return key;
}

Block BlockAt(ByteView bytes, std::size_t offset) {
  Block block;
  std::ranges::copy(bytes.subspan(offset, block.size()), block.begin());
  return block;
}

void RemovePadding(Bytes& bytes) {
  const Byte count = bytes.back();
  const bool valid = count >= 1 && count <= Rijndael256::kBlockSize &&
                     std::all_of(bytes.end() - count, bytes.end(), [&](Byte b) { return b == count; });
  if (!valid) throw StoreFormatError("The padding is invalid.");
  bytes.resize(bytes.size() - count);
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) {
  roundKeys[0] = key;
  Byte roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
    roundConstant = Double(roundConstant);
  }
}

Bytes Rijndael256::Encrypt(const Block& iv, ByteView plaintext) const {
  Bytes bytes(plaintext.begin(), plaintext.end());
  const std::size_t padding = kBlockSize - bytes.size() % kBlockSize;
  bytes.insert(bytes.end(), padding, static_cast<Byte>(padding));

  Block chain = iv;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kBlockSize) {
    Add(chain, BlockAt(bytes, offset));
    chain = EncryptBlock(chain);
    std::ranges::copy(chain, &bytes[offset]);
  }
  return bytes;
}

Bytes Rijndael256::Decrypt(const Block& iv, ByteView ciphertext) const {
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
    throw StoreFormatError("The ciphertext is not a whole number of blocks.");
  }
  Bytes bytes(ciphertext.size());
  for (std::size_t offset = 0; offset < bytes.size(); offset += kBlockSize) {
    Block block = DecryptBlock(BlockAt(ciphertext, offset));
    Add(block, offset == 0 ? iv : BlockAt(ciphertext, offset - kBlockSize));
    std::ranges::copy(block, &bytes[offset]);
  }
  RemovePadding(bytes);
  return bytes;
}

Block Rijndael256::EncryptBlock(Block state) const {
  Add(state, roundKeys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    state = SubstituteAndShift(state, kSBox, 1);
    if (round < kRounds) MixColumns(state);
    Add(state, roundKeys[round]);
  }
  return state;
}

Block Rijndael256::DecryptBlock(Block state) const {
  for (int round = kRounds; round >= 1; --round) {
    Add(state, roundKeys[round]);
    if (round < kRounds) UnmixColumns(state);
    state = SubstituteAndShift(state, kInverseSBox, -1);
  }
  Add(state, roundKeys[0]);
  return state;
}

}  // namespace morvane::sdk
