/*
 * Keeps a list of loaded sounds, plays them on numbered channel slots and tells the caller later
 * when each play has ended. load() learns a sound's length and play() fills a slot, starting the
 * mixer if the device is open. With a device, the mixer's callback queues ended channels in
 * g_finished; without one, the clock is compared with each slot's end. Both ways meet in poll(),
 * which calls finish() to empty the slot and run the callback, so slots come free only as poll()
 * runs.
 */
#include "engine/media/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>

#include "engine/core/SharedLibrary.h"
#include "engine/core/Trace.h"

namespace eng {
namespace {
#define MIXER_FUNCTIONS(X) X(Mix_AllocateChannels) X(Mix_ChannelFinished) X(Mix_CloseAudio) X(Mix_FreeChunk) \
  X(Mix_HaltChannel) X(Mix_Init) X(Mix_LoadWAV) X(Mix_OpenAudio) X(Mix_Pause) X(Mix_PlayChannel) X(Mix_QuerySpec) \
  X(Mix_Resume) X(Mix_Volume)
ENG_LIBRARY_TABLE(MixerApi, MIXER_FUNCTIONS)

// The mixer and its decoders are opened when a sound first needs them, not at start.
LazyLibrary<MixerApi> g_mixer(LIVENTA_SONAME_SDL2_MIXER);
// Only where the mixer is known to be open: a chunk exists or the device is open.
const MixerApi& mix() { return *g_mixer.get(); }
// Infinity survives the arithmetic of pause() and resume(), so a play that loops for ever does not
// fall due by the clock until stop() moves its end.
constexpr double kForever = std::numeric_limits<double>::infinity();

// SDL_mixer reports finished channels from its audio thread; the loop picks them up.
std::mutex g_finishedMu;
std::vector<int> g_finished;
// Mix_HaltChannel also calls this, on the thread that halts, so g_finishedMu must not be held
// around a halt. The mixer counts channels from 0 and this class from 1, hence the + 1.
void onChannelFinished(int ch) {
  std::lock_guard<std::mutex> l(g_finishedMu);
  g_finished.push_back(ch + 1);
}

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Length of a RIFF/WAVE file from its header, without decoding it.
Result<double> wavDurationMs(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[12];
  if (!in.read(reinterpret_cast<char*>(h), 12) || std::memcmp(h, "RIFF", 4) || std::memcmp(h + 8, "WAVE", 4))
    return Error{"not a WAVE file"};
  uint32_t byteRate = 0;
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char c[8];
    if (!in.read(reinterpret_cast<char*>(c), 8)) break;
    uint32_t size = le32(c + 4);
    if (!std::memcmp(c, "fmt ", 4)) {
      unsigned char f[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(f), 16)) return Error{"bad WAVE format chunk"};
      byteRate = le32(f + 8);
      // Chunks are padded to an even length, so an odd size skips one byte more. The size check
      // above keeps the subtraction from wrapping.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(c, "data", 4)) {
      if (!byteRate) return Error{"WAVE data before its format"};
      // For example, 352800 data bytes at 176400 bytes per second give 2000 ms.
      return 1000.0 * size / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return Error{"WAVE file without data"};
}

// For the silent form: the mixer on SDL's dummy driver only decodes, to learn a
// sound's length; nothing is played.
bool openDecoderOnce() {
  static int state = 0;  // 0 untried, 1 open, -1 failed
  if (state) return state > 0;
  // Set to failed first, so each early return below leaves it so and later calls do not try again.
  state = -1;
  if (!g_mixer.get()) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  }
  if (mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  state = 1;
  return true;
}

// The chunk's bytes are already in the device's format, so that format gives the length: at 44100
// Hz, 16 bits and 2 channels a frame takes 4 bytes, and 176400 bytes last 1000 ms. Answers 0 when
// the length cannot be told.
double chunkMs(const Mix_Chunk* c) {
  int freq = 0, channels = 0;
  Uint16 fmt = 0;
  if (!c || !mix().Mix_QuerySpec(&freq, &fmt, &channels) || freq <= 0) return 0;
  int bytes = SDL_AUDIO_BITSIZE(fmt) / 8 * channels;
  return bytes > 0 ? 1000.0 * c->alen / (static_cast<double>(bytes) * freq) : 0;
}
}  // namespace

struct Audio::Sound {
  int id = 0;
  std::string name;
  std::filesystem::path file;
  bool stream = false;
  double ms = 0;
  Mix_Chunk* chunk = nullptr;
};

// State of one channel; all but the volume is reset when its play ends. While stopping is set the
// channel still counts as taken, until poll() delivers the end.
struct Audio::Channel {
  int sound = 0;
  bool playing = false, paused = false, stopping = false;
  double end = 0, remaining = 0;  // silent form: when the play ends; left while paused
  double volume = 1;
  std::function<void(const AudioDone&)> onComplete;
  std::weak_ptr<void> owner;
  // An owner never given also reads as expired(), so this flag tells it apart from one that died.
  bool ownerBound = false;
};

// One slot more than kChannels lets channel numbers 1 to 32 index the vector directly; slot 0
// stays unused.
Audio::Audio(Trace& trace, Timers& timers, const Clock& clock, Mode mode)
    : trace_(trace), clock_(clock), mode_(mode), channels_(kChannels + 1) {
  frame_ = timers.onFrame([this](double) { poll(); }, lifeToken());
}

// The callback is unhooked before the halt so that halting queues nothing, and chunks are freed
// only after nothing plays them and before the device closes. No onComplete runs from here.
Audio::~Audio() {
  if (deviceOpen_) {
    mix().Mix_ChannelFinished(nullptr);
    mix().Mix_HaltChannel(-1);
  }
  for (auto& s : sounds_)
    if (s->chunk) mix().Mix_FreeChunk(s->chunk);
  if (deviceOpen_) mix().Mix_CloseAudio();
  std::lock_guard<std::mutex> l(g_finishedMu);
  g_finished.clear();
}

// True means the mixer is open and chunks can be decoded. The first failure turns the object
// silent for good, so it is reported once and not tried again.
bool Audio::ensureDevice() {
  if (mode_ == Mode::Silent) return false;
  if (deviceOpen_) return true;
  std::string why;
  if (!g_mixer.get()) {
    why = g_mixer.error();
  } else if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else if (mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
  }
  if (!why.empty()) {
    trace_.console("@ audio: the sound device cannot open (" + why + "); sounds play silently");
    mode_ = Mode::Silent;
    return false;
  }
  mix().Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  mix().Mix_AllocateChannels(kChannels);
  mix().Mix_ChannelFinished(onChannelFinished);
  deviceOpen_ = true;
  // Volumes set before the device opened were only stored; they reach the mixer here.
  for (int ch = 1; ch <= kChannels; ++ch) applyVolume(ch);
  return true;
}

Result<void> Audio::decode(Sound& s) {
  s.chunk = mix().Mix_LoadWAV(s.file.c_str());
  if (!s.chunk) {
    std::string why = Mix_GetError();
    trace_.console("@ loadSound: " + s.file.string() + ": " + why);
    return Error{s.file.string() + ": " + why};
  }
  if (s.ms <= 0) s.ms = chunkMs(s.chunk);
  return okResult();
}

Result<int> Audio::loadSound(const std::filesystem::path& file, std::string name) {
  return load(file, std::move(name), false);
}
Result<int> Audio::loadStream(const std::filesystem::path& file, std::string name) {
  return load(file, std::move(name), true);
}

Result<int> Audio::load(const std::filesystem::path& file, std::string name, bool stream) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    trace_.console("@ loadSound: no such file " + file.string());
    return Error{"no such file: " + file.string()};
  }
  auto s = std::make_unique<Sound>();
  s->id = nextSound_++;
  s->name = name.empty() ? file.stem().string() : std::move(name);
  s->file = file;
  s->stream = stream;
  // A WAVE file's length is in its header: it is decoded at its first play.
  // Other kinds are decoded now, for their length.
  auto w = wavDurationMs(file);
  // Order matters: a failed ensureDevice() falls through to openDecoderOnce(), which may still
  // find the length. If that fails too, the sound is kept with length 0.
  if (!w && ensureDevice()) {
    if (auto r = decode(*s); !r) return Error{r.error()};
  } else if (w) {
    s->ms = w.value();
  } else if (openDecoderOnce()) {
    Mix_Chunk* c = mix().Mix_LoadWAV(file.c_str());
    if (!c) {
      std::string why = Mix_GetError();
      trace_.console("@ loadSound: " + file.string() + ": " + why);
      return Error{file.string() + ": " + why};
    }
    s->ms = chunkMs(c);
    mix().Mix_FreeChunk(c);
  }
  int id = s->id;
  sounds_.push_back(std::move(s));
  return id;
}

void Audio::release(int sound) {
  auto it = std::find_if(sounds_.begin(), sounds_.end(), [sound](auto& s) { return s->id == sound; });
  if (it == sounds_.end()) return;
  for (int ch = 1; ch <= kChannels; ++ch)
    if (channels_[ch].playing && channels_[ch].sound == sound) stop(ch);
  // Ended plays are delivered before the sound's memory goes.
  poll();
  if ((*it)->chunk) mix().Mix_FreeChunk((*it)->chunk);
  sounds_.erase(std::find_if(sounds_.begin(), sounds_.end(), [sound](auto& s) { return s->id == sound; }));
}

double Audio::durationMs(int sound) const {
  for (auto& s : sounds_)
    if (s->id == sound) return s->ms;
  return 0;
}

// A channel being stopped is not free until poll() has delivered its end.
int Audio::findFreeChannel() const {
  for (int ch = 1; ch <= kChannels; ++ch)
    if (!channels_[ch].playing) return ch;
  return 0;
}

Result<int> Audio::play(int sound, PlayOptions o) {
  auto it = std::find_if(sounds_.begin(), sounds_.end(), [sound](auto& s) { return s->id == sound; });
  if (it == sounds_.end()) return Error{"no such sound: " + std::to_string(sound)};
  Sound& s = **it;
  int ch = o.channel;
  if (ch < 0 || ch > kChannels) return Error{"no such channel: " + std::to_string(ch)};
  if (ch == 0) ch = findFreeChannel();
  if (ch == 0) return Error{"every channel is busy"};
  // Decoding comes before the channel is cleared, so a file that fails to decode leaves the play
  // already there untouched.
  if (!s.chunk && ensureDevice())
    if (auto r = decode(s); !r) return Error{r.error()};
  if (channels_[ch].playing) {
    stop(ch);
    poll();  // the stopped play reports before the new one starts
  }
  Channel& c = channels_[ch];
  c.sound = sound;
  c.playing = true;
  c.paused = c.stopping = false;
  c.onComplete = std::move(o.onComplete);
  c.ownerBound = boundToOwner(o.owner);
  c.owner = std::move(o.owner);
  // A 500 ms sound with loops 2 plays three times and ends 1500 ms from now. With a device open,
  // the mixer's report decides the end instead.
  c.end = o.loops < 0 ? kForever : clock_.now() + s.ms * (o.loops + 1);
  trace_.emit("audio", {{"id", s.name}, {"channel", ch}});  // "sound" is the theme-level event
  if (deviceOpen_ && s.chunk) {
    applyVolume(ch);
    if (mix().Mix_PlayChannel(ch - 1, s.chunk, o.loops) < 0) {
      std::string why = Mix_GetError();
      c.playing = false;
      trace_.console("@ playSound: " + why);
      return Error{why};
    }
  }
  return ch;
}

void Audio::stop(int channel) {
  if (channel == 0) {
    for (int ch = 1; ch <= kChannels; ++ch) stop(ch);
    return;
  }
  if (channel < 0 || channel > kChannels) return;
  Channel& c = channels_[channel];
  if (!c.playing || c.stopping) return;
  c.stopping = true;
  // Either way the end is delivered by poll(), never from inside stop().
  if (deviceOpen_)
    mix().Mix_HaltChannel(channel - 1);
  else
    c.end = clock_.now();
}

void Audio::pause(int channel) {
  if (channel == 0) {
    for (int ch = 1; ch <= kChannels; ++ch) pause(ch);
    return;
  }
  if (channel < 0 || channel > kChannels) return;
  Channel& c = channels_[channel];
  if (!c.playing || c.paused) return;
  c.paused = true;
  // With end at 5000 and now at 3000, 2000 ms remain; resumed at 9000, the play ends at 11000.
  c.remaining = c.end - clock_.now();
  if (deviceOpen_) mix().Mix_Pause(channel - 1);
}

void Audio::resume(int channel) {
  if (channel == 0) {
    for (int ch = 1; ch <= kChannels; ++ch) resume(ch);
    return;
  }
  if (channel < 0 || channel > kChannels) return;
  Channel& c = channels_[channel];
  if (!c.playing || !c.paused) return;
  c.paused = false;
  c.end = clock_.now() + c.remaining;
  if (deviceOpen_) mix().Mix_Resume(channel - 1);
}

bool Audio::isPlaying(int channel) const {
  return channel >= 1 && channel <= kChannels && channels_[channel].playing && !channels_[channel].stopping;
}

void Audio::setVolume(double v, int channel) {
  v = std::clamp(v, 0.0, 1.0);
  if (channel == 0) {
    master_ = v;
    for (int ch = 1; ch <= kChannels; ++ch) applyVolume(ch);
  } else if (channel >= 1 && channel <= kChannels) {
    channels_[channel].volume = v;
    applyVolume(channel);
  }
}

double Audio::volume(int channel) const {
  if (channel == 0) return master_;
  return channel >= 1 && channel <= kChannels ? channels_[channel].volume : 0;
}

// Channel and master volume multiply: 0.5 and 0.5 give 32 of the mixer's 128.
void Audio::applyVolume(int channel) {
  if (deviceOpen_) mix().Mix_Volume(channel - 1, static_cast<int>(std::lround(channels_[channel].volume * master_ * MIX_MAX_VOLUME)));
}

void Audio::finish(int channel, bool completed) {
  Channel& c = channels_[channel];
  if (!c.playing) return;
  // A play halted by stop() counts as stopped even though the mixer says "finished".
  bool done = completed && !c.stopping;
  AudioDone e{channel, c.sound, done};
  auto cb = std::move(c.onComplete);
  bool alive = !(c.ownerBound && c.owner.expired());
  // The slot is emptied before the callback runs, so the callback can start a new play on this
  // very channel. The volume carries over.
  c = Channel{0, false, false, false, 0, 0, c.volume, {}, {}, false};
  if (cb && alive) cb(e);
}

void Audio::poll() {
  if (deviceOpen_) {
    std::vector<int> done;
    {
      // Only the swap is done under the lock: a callback may stop or start sounds, and a halt
      // locks the same mutex again.
      std::lock_guard<std::mutex> l(g_finishedMu);
      done.swap(g_finished);
    }
    for (int ch : done)
      if (ch >= 1 && ch <= kChannels) finish(ch, true);
    return;
  }
  double now = clock_.now();
  for (int ch = 1; ch <= kChannels; ++ch) {
    Channel& c = channels_[ch];
    if (c.playing && !c.paused && c.end <= now) finish(ch, true);
  }
}

}  // namespace eng
