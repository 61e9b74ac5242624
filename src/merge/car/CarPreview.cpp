/*
 * Builds a car from its catalogue body and turns it in front of the showcase camera. LoadCar fits
 * the wheels, attaches the body, moves the effects over and only then drops the car shown before.
 * An id without data or without a body leaves the present car standing.
 */
#include "merge/car/CarPreview.h"

#include "engine/render/Camera.h"
#include "frame/data/Data.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarBody.h"
#include "merge/car/TransformDataManager.h"

namespace vantorq {
namespace {

constexpr int kFirstCarId = 12;

}  // namespace

void CarPreview::Start() {
    exhaustFXPos_ = exhaustFX->Position();
    showcaseCamera->cullingMask = showcaseLayer;
    LoadCar(kFirstCarId);
}

void CarPreview::Update() {
    if (activeCar_) activeCar_->Rotate(kUp * (rotateSpeed * Time::Delta()));
}

void CarPreview::LoadCar(int carId) {
    const CarData* data = Data::GetCarData(carId);
    if (!data || !data->carBody) return;

    Node& car = data->carBody();
    CarBody& body = *car.Get<CarBody>();
    // The wheels come first because their placements are read from the CarBody component, which
    // the next line destroys.
    AssignWheels(body.Placement().transformData_tires, car);
    body.DestroyNow();
    node().Attach(car).SetRotation(kNoRotation);

    electricFX->SetParent(&car);
    exhaustFX->SetParent(&car);
    exhaustFX->SetPosition(exhaustFXPos_);
    // The effects hang on the new car by now, so they do not go with the old one.
    if (activeCar_) activeCar_->Destroy();
    activeCar_ = car;
    car.SetLayerOfTree(Layers::kShowcase);
}

void CarPreview::AssignWheels(const TirePositionData& posData, Node& car) {
    for (int i = 0; i < TirePositionData::kWheelCount; ++i) {
        TransformData placement = posData[i];
        placement.localPosition.z += kBodySetback;
        // One template serves both sides: wheels 0 and 2 get half a turn, so a stored y of 0
        // becomes 180.
        if (TirePositionData::IsLeft(i)) placement.localEuler.y += 180;
        placement.ApplyTransform(Instantiate(defaultTire, &car));
    }
}

}  // namespace vantorq
