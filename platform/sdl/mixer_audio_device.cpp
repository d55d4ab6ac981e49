#include "platform/sdl/mixer_audio_device.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/sdl/sound_card.h"

namespace engine::sdl {
namespace {

// Channels to begin with; more are added when every one is busy.
constexpr int kFirstChannels = 16;
// CD-rate stereo in chunks of 1024 frames (about 23 ms): short enough that a tap's sound follows it
// at once, long enough not to stutter on a busy machine.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kChunkFrames = 1024;

// SDL_mixer's end-of-channel hook takes no user pointer; the one open device is reached through
// this.
std::atomic<MixerAudioDevice*> openDevice{nullptr};

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(FileLookup lookup, LogLine log,
                                                         std::string* error) {
  if (openDevice.load() != nullptr) {
    if (error) *error = "sound is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if (auto missing = soundCardMissing(driver ? driver : "", named && *named)) {
    if (error) *error = *missing;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // A missing decoder shows up later, as a file that cannot be loaded.
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kChunkFrames) != 0) {
    if (error) *error = std::string("cannot open the sound output: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(std::move(lookup), std::move(log)));
  openDevice.store(device.get());
  Mix_ChannelFinished(&MixerAudioDevice::channelDone);
  return device;
}

MixerAudioDevice::MixerAudioDevice(FileLookup lookup, LogLine log)
    : lookup_(std::move(lookup)), log_(std::move(log)), effectsVolume_(MIX_MAX_VOLUME) {
  const int channels = Mix_AllocateChannels(kFirstChannels);
  channelEffect_.assign(static_cast<std::size_t>(channels), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Unhooking takes the mixer's lock, so no end-of-channel call is still running afterwards.
  Mix_ChannelFinished(nullptr);
  openDevice.store(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Used on its own (no window), the mixer was SDL's only user: let SDL free everything it holds.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void MixerAudioDevice::reportOnce(const std::string& file, const std::string& line) {
  if (reported_.insert(file).second && log_) log_(line);
}

std::optional<std::filesystem::path> MixerAudioDevice::resolve(const std::string& file) {
  // The asset catalog reports a missing file itself, once per name.
  return lookup_ ? lookup_(file) : std::nullopt;
}

void MixerAudioDevice::playMusic(const std::string& file, bool loop) {
  Mix_HaltMusic();
  music_.reset();
  const auto path = resolve(file);
  if (!path) return;
  music_.reset(Mix_LoadMUS(path->c_str()));
  if (!music_) {
    reportOnce(file, "sound " + file + " cannot be loaded: " + Mix_GetError());
    return;
  }
  if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0)
    reportOnce(file, "sound " + file + " cannot be played: " + Mix_GetError());
}

void MixerAudioDevice::stopMusic() {
  Mix_HaltMusic();
  music_.reset();
}

void MixerAudioDevice::pauseMusic() {
  Mix_PauseMusic();
}
void MixerAudioDevice::resumeMusic() {
  Mix_ResumeMusic();
}
void MixerAudioDevice::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
  ChunkHandle loaded;
  if (const auto path = resolve(file)) {
    // The file is closed here rather than by the mixer, which leaves it open when it cannot tell
    // what kind of sound a file holds.
    if (SDL_RWops* stream = SDL_RWFromFile(path->c_str(), "rb")) {
      loaded.reset(Mix_LoadWAV_RW(stream, 0));
      SDL_RWclose(stream);
    }
    if (!loaded) reportOnce(file, "sound " + file + " cannot be loaded: " + Mix_GetError());
  }
  return chunks_.emplace(file, std::move(loaded)).first->second.get();
}

int MixerAudioDevice::freeChannel() {
  // A channel is free once the mixer has stopped it and its end has been booked; one that has
  // stopped but whose end is still being reported is left alone so that the report reaches the
  // right id.
  const int count = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < count; ++channel) {
    if (Mix_Playing(channel)) continue;
    std::lock_guard lock(mutex_);
    if (static_cast<std::size_t>(channel) < channelEffect_.size() && channelEffect_[channel] == 0)
      return channel;
  }
  const int grown = Mix_AllocateChannels(count * 2);
  Mix_Volume(-1, effectsVolume_);
  std::lock_guard lock(mutex_);
  channelEffect_.resize(static_cast<std::size_t>(grown), 0);
  return grown > count ? count : -1;
}

void MixerAudioDevice::playEffect(unsigned id, const std::string& file, bool loop) {
  Mix_Chunk* sound = chunk(file);
  const int channel = sound ? freeChannel() : -1;
  if (channel < 0) {
    // Nothing sounds, so a one-shot has played out at once.
    if (!loop) {
      std::lock_guard lock(mutex_);
      finished_.push_back(id);
    }
    return;
  }
  {
    // Booked before it starts, so that even the shortest sound reports its own end.
    std::lock_guard lock(mutex_);
    channelEffect_[channel] = id;
  }
  Mix_Volume(channel, effectsVolume_);
  if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
    reportOnce(file, "sound " + file + " cannot be played: " + Mix_GetError());
    std::lock_guard lock(mutex_);
    channelEffect_[channel] = 0;
    if (!loop) finished_.push_back(id);
  }
}

void MixerAudioDevice::stopEffect(unsigned id) {
  int channel = -1;
  {
    // Unbooked first: a stopped effect is not reported as played out.
    std::lock_guard lock(mutex_);
    const auto it = std::find(channelEffect_.begin(), channelEffect_.end(), id);
    if (it == channelEffect_.end()) return;
    *it = 0;
    channel = static_cast<int>(it - channelEffect_.begin());
  }
  Mix_HaltChannel(channel);
}

void MixerAudioDevice::stopAllEffects() {
  {
    std::lock_guard lock(mutex_);
    std::fill(channelEffect_.begin(), channelEffect_.end(), 0u);
  }
  Mix_HaltChannel(-1);
}

void MixerAudioDevice::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  Mix_Volume(-1, effectsVolume_);
}

std::vector<unsigned> MixerAudioDevice::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

int MixerAudioDevice::soundingEffects() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(channelEffect_.begin(), channelEffect_.end(),
                                        [](unsigned id) { return id != 0; }));
}

std::optional<float> MixerAudioDevice::effectVolume(unsigned id) const {
  int channel = -1;
  {
    std::lock_guard lock(mutex_);
    if (id == 0) return std::nullopt;  // 0 marks a free channel, never an effect
    const auto it = std::find(channelEffect_.begin(), channelEffect_.end(), id);
    if (it == channelEffect_.end()) return std::nullopt;
    channel = static_cast<int>(it - channelEffect_.begin());
  }
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

float MixerAudioDevice::musicVolume() const {
  return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME;
}

void MixerAudioDevice::channelDone(int channel) {
  if (MixerAudioDevice* device = openDevice.load()) device->onChannelDone(channel);
}

void MixerAudioDevice::onChannelDone(int channel) {
  std::lock_guard lock(mutex_);
  if (channel < 0 || static_cast<std::size_t>(channel) >= channelEffect_.size()) return;
  if (channelEffect_[channel] != 0) finished_.push_back(channelEffect_[channel]);
  channelEffect_[channel] = 0;
}

}  // namespace engine::sdl
