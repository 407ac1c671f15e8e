#include "framework/widgets/VideoLoader.h"

void VideoLoader::Describe(Engine::Fields& fields) {
    fields("videoPlayer", videoPlayer);
    fields("videoFileName", videoFileName);
}

Engine::Task VideoLoader::PrepareAndPlay() {
    videoPlayer->url = "Packed/" + videoFileName;
    videoPlayer->Prepare();
    co_await Engine::Until([this] { return videoPlayer->IsPrepared(); });
    videoPlayer->Play();
}
