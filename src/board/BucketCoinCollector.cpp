#include "board/BucketCoinCollector.h"

void BucketCoinCollector::OnTriggerEnter(Collider&) {}
